#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/RewardData.h"
#include "game/ui/rewards/RewardIconPrefab.h"
#include "game/ui/widgets/ComponentPool.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Image;
class Template;
class Transform;
} // namespace engine
class ButtonWithSound;
class LocalisedTextLabel;

// One cup of the cup list: its name, its tier range, its rewards, a button to its level screen while
// it is not complete and a claim button once it is.
class UIBattleCupSelectionTile : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Text id of the description; "{tierRange}" in it becomes the range.
    static constexpr const char* kCupDescID = "ui-cup-desc";
    // The placeholder of the range in the description.
    static constexpr const char* kTierRangeKey = "{tierRange}";

    // Opens the cup's level screen.
    engine::Ref<ButtonWithSound> btn;
    // The cup's name.
    engine::Ref<LocalisedTextLabel> cupNameText;
    // The cup's description with its tier range.
    engine::Ref<LocalisedTextLabel> cupDescText;
    // Shown over the rewards while the cup is not complete.
    engine::Ref<engine::GameObject> rewardBlocker;
    // Claims the rewards of a complete cup.
    engine::Ref<ButtonWithSound> claimRewardBtn;
    // The tile's background.
    engine::Ref<engine::Image> bgImage;
    // Template of one reward icon.
    std::shared_ptr<engine::Template> rewardIconPrefab;
    // Parent of the reward icons.
    engine::Ref<engine::Transform> rewardsParent;
    // The cup shown.
    std::string cupNameStringID;

    // Shows the cup: name, description, buttons, colour (the all-zero colour keeps the tile's own) and
    // one reward icon per reward; the buttons open the cup's level screen and claim its rewards on the
    // battle screen above the tile.
    void Init(const std::string& cupNameID, glm::vec2 tierRange, bool isCompleted, bool isRewardClaimed,
              const std::vector<RewardData>& rewards, glm::vec4 panelColor);
    // The range as the description shows it: both tiers in their shortest form joined by " - ".
    static std::string TierRangeText(glm::vec2 tierRange);
    // The reward icons shown, in reward order.
    std::vector<RewardIconPrefab*> rewardIcons() const { return rewardIcons_.activeItems(); }

private:
    ComponentPool<RewardIconPrefab> rewardIcons_;
};

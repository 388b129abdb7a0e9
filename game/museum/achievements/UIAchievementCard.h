#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/data/SaveAchievementData.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Label;
} // namespace engine
class AchievementData;
class ButtonWithSound;
class LocalisedTextLabel;

// One card of the achievement screen: title, description, progress towards the goal, the first
// reward's amount, and the claim button once the goal is reached.
class UIAchievementCard : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The claim button's label once claimed.
    static constexpr const char* kClaimedID = "achievement_claimed";

    // The title (the achievement's ID as text ID).
    engine::Ref<LocalisedTextLabel> titleText;
    // The description.
    engine::Ref<LocalisedTextLabel> descText;
    // "progress / goal".
    engine::Ref<engine::Label> progressText;
    // The first reward's amount.
    engine::Ref<engine::Label> rewardText;
    // The claim button.
    engine::Ref<ButtonWithSound> claim;
    // The claim button's image.
    engine::Ref<engine::Image> claimBtn;
    // The claim button's sprite once claimed.
    engine::Sprite claimedBtnSprite;
    // The claim button's label.
    engine::Ref<LocalisedTextLabel> claimBtnText;
    // Covers the card once claimed.
    engine::Ref<engine::GameObject> blocker;

    // Shows the definition with its progress record (kept by the achievement manager for its life);
    // a claimed record shows the claimed look.
    void SetUp(std::shared_ptr<AchievementData> definition, SaveAchievementData* record);
    // Shows the claim button while the goal is reached (or the card is claimed) and rewrites the progress.
    void RefreshCard();
    // The claim button: once the goal is reached and not yet claimed, grants every reward (nothing
    // when the bag lacks room for them), shows the claimed look, marks the record claimed and saves.
    void Claim();
    // The claimed look: the button shown with the claimed label and sprite, no longer clickable,
    // and the blocker over the card.
    void MarkClaimed();

    // The definition shown, or null before SetUp.
    const std::shared_ptr<AchievementData>& definition() const { return definition_; }
    // The progress record shown, or null before SetUp.
    const SaveAchievementData* record() const { return record_; }

private:
    bool IsComplete() const;

    std::shared_ptr<AchievementData> definition_;
    SaveAchievementData* record_ = nullptr;
};

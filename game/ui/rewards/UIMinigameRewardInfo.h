#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/interface/MinigameRewardPanel.h"
#include "game/ui/rewards/RewardIconPrefab.h"
#include "game/ui/widgets/ComponentPool.h"

#include <memory>
#include <vector>

namespace BuildSystem {
class BuildItem;
}
namespace engine {
class Template;
class Transform;
} // namespace engine
class AnimationOpenClose;

// The HUD panel listing the items a minigame can give, from a pool of 20 icons kept for the scene.
class UIMinigameRewardInfo : public engine::Behaviour, public MinigameRewardPanel {
public:
    // Adds the type to the content registry.
    static void Register();
    // Registers as the panel in use, also on an inactive object.
    UIMinigameRewardInfo() { join_.Join(this); }

    // The number of icons the panel keeps.
    static constexpr int kIconCount = 20;

    // Parent of the icons.
    engine::Ref<engine::Transform> rewardListRoot;
    // The panel's open and close animation.
    engine::Ref<AnimationOpenClose> anim;
    // Template of one icon.
    std::shared_ptr<engine::Template> rewardIconPrefab;

    // Runs at the screens' step of the game manager's load: frees the shown icons and keeps exactly
    // kIconCount pooled icons, all hidden.
    void Initialize() override;
    // Shows one free icon per item (items beyond the free icons get none) and opens the panel.
    void AnimOpen(const std::vector<std::shared_ptr<BuildSystem::BuildItem>>& items);
    // Frees the shown icons and closes the panel; every icon hides when the close ends.
    void AnimClose() override;

    // The pooled icons, in creation order.
    std::vector<RewardIconPrefab*> Icons() const { return icons_.allItems(); }

private:
    // Marks the icons of the last opening free.
    void FreeShownIcons();

    // The number of items of the last opening.
    int shownCount_ = 0;
    // The icons.
    ComponentPool<RewardIconPrefab> icons_;
    // Its registration as the panel in use.
    Registration<MinigameRewardPanel>::Handle join_;
};

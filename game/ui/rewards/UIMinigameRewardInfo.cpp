/*
 * Shows a minigame's possible items on a fixed set of reusable icons. Initialize has to run before
 * the first AnimOpen, because without pooled icons the panel opens empty. An opening takes icons
 * that are not yet set; closing frees them at once but hides them only when the animation has
 * ended.
 */
#include "game/ui/rewards/UIMinigameRewardInfo.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/BuildItem.h"
#include "game/ui/animation/AnimationOpenClose.h"

#include <algorithm>

void UIMinigameRewardInfo::Register()
{
    engine::TypeRegistry::Component<UIMinigameRewardInfo>("UIMinigameRewardInfo")
        .Field("rewardListRoot", &UIMinigameRewardInfo::rewardListRoot)
        .Field("anim", &UIMinigameRewardInfo::anim)
        .Field("rewardIconPrefab", &UIMinigameRewardInfo::rewardIconPrefab)
        .Method("Initialize", &UIMinigameRewardInfo::Initialize)
        .Method("AnimClose", &UIMinigameRewardInfo::AnimClose);
}

void UIMinigameRewardInfo::FreeShownIcons()
{
    const auto icons = Icons();
    // shownCount_ counts the items asked for, not the icons filled, so it can exceed the pool:
    // after 25 items with 20 icons the loop stops at 20.
    for (int i = 0; i < std::min(shownCount_, static_cast<int>(icons.size())); ++i) icons[i]->ResetEntry();
}

void UIMinigameRewardInfo::Initialize()
{
    FreeShownIcons();
    icons_.EnsureCount(kIconCount, rewardIconPrefab, rewardListRoot.get(),
                       [](int, RewardIconPrefab* icon) { icon->gameObject()->SetActive(false); });
}

void UIMinigameRewardInfo::AnimOpen(const std::vector<std::shared_ptr<BuildSystem::BuildItem>>& items)
{
    shownCount_ = static_cast<int>(items.size());
    const auto icons = Icons();
    for (const auto& item : items) {
        const auto free = std::find_if(icons.begin(), icons.end(), [](const RewardIconPrefab* icon) { return !icon->isSetted(); });
        if (free == icons.end()) break;
        (*free)->gameObject()->SetActive(true);
        (*free)->SetEntry(item ? item->ItemSprite() : engine::Sprite{});
    }
    if (anim) anim->ButtonAnimationOpen();
}

void UIMinigameRewardInfo::AnimClose()
{
    FreeShownIcons();
    if (!anim) return;
    engine::Ref<UIMinigameRewardInfo> self(this);
    // The callback runs later, when the panel may be gone, so it captures a Ref it can test
    // instead of a bare this.
    anim->AnimationClose({}, {}, [self] {
        if (!self) return;
        for (RewardIconPrefab* icon : self->Icons()) icon->gameObject()->SetActive(false);
    });
}

/*
 * Fills one tile of the cup list and ties its two buttons to the battle screen above it. Init can
 * run again on the same tile for another cup, so it first gives back the old reward icons and
 * later replaces the click handlers. The handlers pass only the cup's name id to the screen, which
 * does the opening and claiming.
 */
#include "game/minigames/battle/ui/UIBattleCupSelectionTile.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/minigames/battle/ui/UIBattleMonster.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/rewards/RewardGrant.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <fmt/format.h>

void UIBattleCupSelectionTile::Register()
{
    engine::TypeRegistry::Component<UIBattleCupSelectionTile>("UIBattleCupSelectionTile")
        .Field("btn", &UIBattleCupSelectionTile::btn)
        .Field("cupNameText", &UIBattleCupSelectionTile::cupNameText)
        .Field("cupDescText", &UIBattleCupSelectionTile::cupDescText)
        .Field("rewardBlocker", &UIBattleCupSelectionTile::rewardBlocker)
        .Field("claimRewardBtn", &UIBattleCupSelectionTile::claimRewardBtn)
        .Field("bgImage", &UIBattleCupSelectionTile::bgImage)
        .Field("rewardIconPrefab", &UIBattleCupSelectionTile::rewardIconPrefab)
        .Field("rewardsParent", &UIBattleCupSelectionTile::rewardsParent)
        .Field("cupNameStringID", &UIBattleCupSelectionTile::cupNameStringID);
}

std::string UIBattleCupSelectionTile::TierRangeText(glm::vec2 tierRange) { return fmt::format("{} - {}", tierRange.x, tierRange.y); }

void UIBattleCupSelectionTile::Init(const std::string& cupNameID, glm::vec2 tierRange, bool isCompleted, bool isRewardClaimed,
                                    const std::vector<RewardData>& rewards, glm::vec4 panelColor)
{
    rewardIcons_.ReleaseAll();
    cupNameStringID = cupNameID;
    if (cupNameText) cupNameText->SetStringID(cupNameID);
    if (cupDescText) cupDescText->SetStringIDText(kCupDescID, SubstituteText(kTierRangeKey, TierRangeText(tierRange)));
    // An unfinished cup can be opened and has its rewards covered; a complete one can no longer be
    // opened but shows the claim button, which stays visible yet cannot be pressed once claimed.
    if (btn) btn->SetInteractable(!isCompleted);
    if (rewardBlocker) rewardBlocker->SetActive(!isCompleted);
    if (claimRewardBtn) {
        claimRewardBtn->gameObject()->SetActive(isCompleted);
        claimRewardBtn->SetInteractable(!isRewardClaimed);
    }
    if (bgImage && panelColor != glm::vec4(0.0f)) bgImage->SetColor(panelColor);

    UIBattleMonster* screen = gameObject()->GetComponentInParent<UIBattleMonster>();
    engine::Ref<UIBattleMonster> owner(screen);
    if (btn) {
        // Without this, a tile filled twice would answer one click for both the earlier and the
        // present cup.
        btn->onClick.RemoveAllListeners();
        // The id is captured by value because the parameter is only a reference, while the click
        // comes after Init has returned.
        btn->onClick.AddListener(this, [owner, cupNameID] {
            if (owner) owner->OpenLevelSelectScreen(cupNameID);
        });
    }
    if (claimRewardBtn) {
        claimRewardBtn->onClick.RemoveAllListeners();
        claimRewardBtn->onClick.AddListener(this, [owner, cupNameID] {
            if (owner) owner->ClaimCupReward(cupNameID);
        });
    }
    for (const RewardData& reward : rewards) {
        RewardIconPrefab* icon = rewardIcons_.TakeItem(rewardIconPrefab, rewardsParent.get());
        if (!icon) break;
        icon->SetEntry(RewardGrant::GetRewardSprite(reward));
        // A reused icon may stand anywhere among the children; moving each to the end keeps the
        // reward order.
        icon->transform()->SetAsLastSibling();
        icon->gameObject()->SetActive(true);
    }
}

/*
 * Finds the HUD panels and opens or closes them for targeted triggers. Nothing is cached, so each
 * call looks its panel up again.
 */
#include "game/player/interaction/TriggerHudPanels.h"

#include "game/interface/MinigameRewardPanel.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/widgets/MoneyHUDDisplayScript.h"

namespace {

MoneyHUDDisplayScript* MoneyDisplay()
{
    // Gives null without a screens manager or a linked display; callers test for it.
    return GameUIScreensManager::HasInstance() ? GameUIScreensManager::Instance()->moneyDisplayHUD.get() : nullptr;
}

} // namespace

void TriggerHudPanels::OpenMoney(CurrencyType currency)
{
    if (MoneyHUDDisplayScript* display = MoneyDisplay()) display->AnimOpen({currency});
}

void TriggerHudPanels::Close(TriggerHud kind)
{
    switch (kind) {
    case TriggerHud::Money:
        if (MoneyHUDDisplayScript* display = MoneyDisplay()) display->AnimClose();
        break;
    case TriggerHud::MinigameReward:
        if (MinigameRewardPanel* panel = MinigameRewardPanel::Registered()) panel->AnimClose();
        break;
    case TriggerHud::None: break;
    }
}

#include "game/player/interaction/TriggerHudPanels.h"

#include "game/interface/MinigameRewardPanel.h"

void TriggerHudPanels::Close(TriggerHud kind)
{
    switch (kind) {
    case TriggerHud::Money:
        // The money display is reached through the screen manager, which this build does not have yet.
        break;
    case TriggerHud::MinigameReward:
        if (MinigameRewardPanel* panel = MinigameRewardPanel::Registered()) panel->AnimClose();
        break;
    case TriggerHud::None: break;
    }
}

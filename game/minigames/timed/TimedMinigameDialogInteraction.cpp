/*
 * Passes RewardList to the registered reward panel, and does nothing if that panel is absent or of
 * another type.
 */
#include "game/minigames/timed/TimedMinigameDialogInteraction.h"

#include "game/ui/rewards/UIMinigameRewardInfo.h"

void TimedMinigameDialogInteraction::OpenHud()
{
    if (auto* panel = dynamic_cast<UIMinigameRewardInfo*>(MinigameRewardPanel::Registered())) panel->AnimOpen(RewardList());
}

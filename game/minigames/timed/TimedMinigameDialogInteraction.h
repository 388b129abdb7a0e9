#pragma once
#include "game/player/interaction/TriggerHud.h"
#include "game/quests/steps/OnTriggerEnterEventQuest.h"

#include <memory>
#include <vector>

namespace BuildSystem {
class BuildItem;
}

// The dialogue trigger of a timed minigame's NPC: while targeted it shows the minigame's possible rewards.
class TimedMinigameDialogInteraction : public OnTriggerEnterEventQuest {
public:
    // The reward panel is the HUD panel this trigger opens.
    TriggerHud HudKind() const override { return TriggerHud::MinigameReward; }
    // Runs when targeting lists the trigger: fills the reward panel with the minigame's rewards and opens it.
    void OpenHud() override;

protected:
    // Every item the minigame can give.
    virtual std::vector<std::shared_ptr<BuildSystem::BuildItem>> RewardList() const = 0;
};

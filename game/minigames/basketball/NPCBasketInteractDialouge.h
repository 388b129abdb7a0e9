#pragma once
#include "engine/core/Ref.h"
#include "game/quests/steps/OnTriggerEnterEventQuest.h"

class MinigameBasketSystem;

// The basketball NPC's interaction trigger; while targeted it lists the game's prizes.
class NPCBasketInteractDialouge : public OnTriggerEnterEventQuest {
public:
    // Adds the type to the content registry.
    static void Register();

    // The game whose prizes are listed.
    engine::Ref<MinigameBasketSystem> system;

    // The minigame reward panel.
    TriggerHud HudKind() const override { return TriggerHud::MinigameReward; }
    // Runs when targeting lists the trigger: the reward panel shows the game's prizes.
    void OpenHud() override;
};

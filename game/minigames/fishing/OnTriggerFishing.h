#pragma once
#include "engine/core/Ref.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

class FishingSpot;

// The interaction trigger of a fishing spot; while targeted it lists the spot's catches.
class OnTriggerFishing : public TriggerEventBaseClass {
public:
    // Adds the type to the content registry.
    static void Register();

    // The spot fished from.
    engine::Ref<FishingSpot> spot;

    // Runs when the player uses the trigger: starts fishing at the spot.
    void Execute() override;
    // The minigame reward panel.
    TriggerHud HudKind() const override { return TriggerHud::MinigameReward; }
    // Runs when targeting lists the trigger: the reward panel shows the spot's catches.
    void OpenHud() override;
};

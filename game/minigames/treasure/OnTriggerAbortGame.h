#pragma once
#include "engine/core/Ref.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

class TreasureHuntSystem;

// An interaction trigger that asks the player whether to abort the running treasure hunt.
class OnTriggerAbortGame : public TriggerEventBaseClass {
public:
    // Adds the type to the content registry.
    static void Register();

    // The hunt to abort.
    engine::Ref<TreasureHuntSystem> system;

    // Runs the base action, then asks to abort the hunt.
    void Execute() override;
};

#pragma once
#include "engine/core/Ref.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

class SummonAreaScript;

// The summoning altar's interaction: pressing its button asks the scientist to summon.
class OnTriggerSummon : public TriggerEventBaseClass {
public:
    // The altar asked.
    engine::Ref<SummonAreaScript> summonScript;

    // Runs the base step, then the altar's Interact.
    void Execute() override;

    // Registers the type and its fields.
    static void Register();
};

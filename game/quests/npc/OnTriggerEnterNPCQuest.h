#pragma once
#include "engine/core/Ref.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

class NPCQuestScript;

// The trigger the player talks to a quest giver through, once the bag has the room it asks for.
class OnTriggerEnterNPCQuest : public TriggerEventBaseClass {
public:
    // Adds the type to the content registry.
    static void Register();
    // Seconds the full-bag banner stays.
    static constexpr float kBagFullBannerSeconds = 3.0f;

    // The quest giver talked to.
    engine::Ref<NPCQuestScript> questScript;
    // Free bag slots needed before the next talk; 0 needs none.
    int needEmptyInventorySlot = 0;

    // Runs when the player presses the trigger's button: talks to the NPC, or shows the full-bag banner.
    void Execute() override;
};

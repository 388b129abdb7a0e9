#pragma once
#include "engine/content/EventList.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

// An interaction trigger of a quest that raises an event bound in scene data, once the bag has the room it asks for.
class OnTriggerEnterEventQuest : public TriggerEventBaseClass {
public:
    // Adds the type to the content registry.
    static void Register();
    // Seconds the full-bag banner stays.
    static constexpr float kBagFullBannerSeconds = 3.0f;

    // Raised when the player uses the trigger.
    engine::EventList<> genericEvent;
    // Free bag slots needed; 0 needs none.
    int needEmptyInventorySlot = 0;

    // Raises genericEvent, or shows the full-bag banner while the bag lacks the free slots.
    void Execute() override;
};

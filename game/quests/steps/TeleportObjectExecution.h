#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/quests/steps/BaseQuestExecution.h"

// Puts an object, or an NPC with its interaction pieces, at a spot; the player is only activated.
class TeleportObjectExecution : public BaseQuestExecution {
public:
    // Adds the kind to the content registry.
    static void Register();

    // The object moved.
    engine::Ref<engine::Transform> objectTeleported;
    // Where it goes.
    engine::Ref<engine::Transform> teleportTo;
    // An NPC shows its talk trigger, canvas and map icon there.
    bool activateQuestInteraction = true;
    // An NPC switches its give-item interaction on there.
    bool activateGiveItemInteraction = false;
    // An NPC switches its pay-money interaction on there.
    bool activatePayMoneyInteraction = false;

    // Activates the object, then teleports an NPC through its controller, leaves the player where it is,
    // or copies teleportTo's world position and Euler angles.
    void Execute(const Args& args) override;
};

#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Ref.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

namespace engine {
class Collider;
}

// A trigger whose action is an event list bound in content.
class GenericInteractEventScript : public TriggerEventBaseClass {
public:
    // Raised when the button is pressed.
    engine::EventList<> onInteract;
    // The trigger's collider; taken from the same object at start when unset.
    engine::Ref<engine::Collider> interactCollider;

    // Raises onInteract.
    void Execute() override;

    // Registers the type and its fields.
    static void Register();

protected:
    void OnStart() override;
};

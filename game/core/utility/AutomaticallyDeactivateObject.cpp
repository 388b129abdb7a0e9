/*
 * Starts a routine on each enable that waits for the delay and then deactivates the whole game
 * object.
 */
#include "game/core/utility/AutomaticallyDeactivateObject.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"

// The delay is passed by value, so changing the field affects later enables, not a wait already
// running.
void AutomaticallyDeactivateObject::OnEnable() { StartRoutine(DeactivateLater(deactivateDelay)); }

engine::Routine AutomaticallyDeactivateObject::DeactivateLater(float delay)
{
    co_await engine::Wait::Seconds(delay);
    gameObject()->SetActive(false);
}

void AutomaticallyDeactivateObject::Register()
{
    engine::TypeRegistry::Component<AutomaticallyDeactivateObject>("AutomaticallyDeactivateObject")
        .Field("deactivateDelay", &AutomaticallyDeactivateObject::deactivateDelay);
}

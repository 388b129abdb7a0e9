/*
 * Looks the action up by name in every update and keeps no pointer to it, so an action that is
 * disabled or renamed between frames simply raises nothing.
 */
#include "engine/input/InputActionEvent.h"

#include "engine/content/TypeRegistry.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"

namespace engine {

void InputActionEvent::OnUpdate()
{
    const InputAction* action = InputSystem::FindEnabledAction(actionName);
    if (action && action->WasPerformedThisFrame()) onPerformed.Invoke();
}

void InputActionEvent::Register()
{
    TypeRegistry::Component<InputActionEvent>("InputActionEvent")
        .Field("actionName", &InputActionEvent::actionName)
        .Field("onPerformed", &InputActionEvent::onPerformed);
}

} // namespace engine

/*
 * Runs an event list bound in content when the trigger is executed. Execute lets the base class
 * act first and then raises onInteract; OnStart looks up a collider only when content assigned
 * none.
 */
#include "game/player/interaction/GenericInteractEventScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/Collider.h"

void GenericInteractEventScript::OnStart()
{
    if (!interactCollider) interactCollider = gameObject()->GetComponent<engine::Collider>();
}

void GenericInteractEventScript::Execute()
{
    TriggerEventBaseClass::Execute();
    onInteract.Invoke();
}

void GenericInteractEventScript::Register()
{
    engine::TypeRegistry::Component<GenericInteractEventScript>("GenericInteractEventScript")
        .Base<TriggerEventBaseClass>()
        .Field("onInteract", &GenericInteractEventScript::onInteract)
        .Field("interactCollider", &GenericInteractEventScript::interactCollider);
}

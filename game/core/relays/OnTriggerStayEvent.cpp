/*
 * Passes each trigger-stay report on to an event list, which the registry exposes by name.
 */
#include "game/core/relays/OnTriggerStayEvent.h"

void OnTriggerStayEvent::OnTriggerStay(engine::Collider* other) { onTriggerStay.Invoke(other); }

void OnTriggerStayEvent::Register()
{
    engine::TypeRegistry::Component<OnTriggerStayEvent>("OnTriggerStayEvent").Field("onTriggerStay", &OnTriggerStayEvent::onTriggerStay);
}

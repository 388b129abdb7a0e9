/*
 * Passes an entering collider to the bound handlers, after an optional player test.
 */
#include "game/core/relays/OnTriggerEnterEvent.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Tags.h"

void OnTriggerEnterEvent::OnTriggerEnter(engine::Collider* other)
{
    // With the filter on, a null collider is dropped too; with it off, null reaches the handlers.
    if (isTriggeredPlayerOnly && !(other && other->CompareTag(engine::Tags::Player))) return;
    onTriggerEnter.Invoke(other);
}

void OnTriggerEnterEvent::Register()
{
    engine::TypeRegistry::Component<OnTriggerEnterEvent>("OnTriggerEnterEvent")
        .Field("isTriggeredPlayerOnly", &OnTriggerEnterEvent::isTriggeredPlayerOnly)
        .Field("onTriggerEnter", &OnTriggerEnterEvent::onTriggerEnter);
}

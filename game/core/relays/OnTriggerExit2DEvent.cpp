/*
 * Hands the leaving 2D collider to the handlers bound under "onTriggerExit2D", without a null
 * test.
 */
#include "game/core/relays/OnTriggerExit2DEvent.h"

void OnTriggerExit2DEvent::OnTriggerExit2D(engine::Collider2D* other) { onTriggerExit2D.Invoke(other); }

void OnTriggerExit2DEvent::Register()
{
    engine::TypeRegistry::Component<OnTriggerExit2DEvent>("OnTriggerExit2DEvent")
        .Field("onTriggerExit2D", &OnTriggerExit2DEvent::onTriggerExit2D);
}

/*
 * Passes the component's disabling on to the handlers bound in content under "onDisableEvent".
 */
#include "game/core/relays/GameEventOnDisable.h"

void GameEventOnDisable::OnDisable() { onDisableEvent.Invoke(); }

void GameEventOnDisable::Register()
{
    engine::TypeRegistry::Component<GameEventOnDisable>("GameEventOnDisable").Field("onDisableEvent", &GameEventOnDisable::onDisableEvent);
}

/*
 * Passes the component's enabling on to the handlers bound in content under "onEnableEvent".
 */
#include "game/core/relays/GameEventOnEnable.h"

void GameEventOnEnable::OnEnable() { onEnableEvent.Invoke(); }

void GameEventOnEnable::Register()
{
    engine::TypeRegistry::Component<GameEventOnEnable>("GameEventOnEnable").Field("onEnableEvent", &GameEventOnEnable::onEnableEvent);
}

/*
 * Writes one debug line when the player uses the trigger, and registers the type under its base.
 */
#include "game/player/interaction/OnTriggerTesting.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

void OnTriggerTesting::Execute() { engine::Log::Debug("TESTING ON TRIGGER INTERACTION"); }

void OnTriggerTesting::Register() { engine::TypeRegistry::Component<OnTriggerTesting>("OnTriggerTesting").Base<TriggerEventBaseClass>(); }

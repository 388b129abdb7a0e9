/*
 * Makes the clock's label holder known to the content registry, its label under "text".
 */
#include "game/core/daynight/TimeDisplay.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void TimeDisplay::Register() { engine::TypeRegistry::Component<TimeDisplay>("TimeDisplay").Field("text", &TimeDisplay::text); }

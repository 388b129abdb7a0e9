/*
 * Registers the component while static data is initialised; the flag exists only to trigger that.
 */
#include "game/core/TimeDisplay.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

const bool TimeDisplay::registered_ = [] {
    engine::TypeRegistry::Component<TimeDisplay>("TimeDisplay").Field("text", &TimeDisplay::text);
    return true;
}();

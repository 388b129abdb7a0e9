/*
 * Registers the tween module's content types, which are the ease names.
 */
#include "engine/tween/RegisterTweenTypes.h"

#include "engine/tween/Easing.h"

namespace engine {

void RegisterTweenTypes() { Easing::Register(); }

} // namespace engine

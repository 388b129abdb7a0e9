/*
 * Makes the gradient key known to the content registry, with its place and colour under "time" and
 * "color".
 */
#include "game/core/daynight/GradientColorKey.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void GradientColorKey::Register()
{
    engine::TypeRegistry::Record<GradientColorKey>("GradientColorKey")
        .Field("time", &GradientColorKey::time)
        .Field("color", &GradientColorKey::color);
}

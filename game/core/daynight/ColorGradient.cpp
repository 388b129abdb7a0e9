/*
 * Finds the nearest key on either side of a position in one pass, so the keys need no sorting, and
 * blends between them.
 */
#include "game/core/daynight/ColorGradient.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

#include <glm/common.hpp>

glm::vec4 ColorGradient::Evaluate(float t) const
{
    const GradientColorKey* below = nullptr;
    const GradientColorKey* above = nullptr;
    for (const GradientColorKey& key : colorKeys) {
        if (key.time <= t && (!below || key.time >= below->time)) below = &key;
        if (key.time >= t && (!above || key.time < above->time)) above = &key;
    }
    if (!below && !above) return glm::vec4(1.0f);
    if (!below) return above->color;
    // A key exactly at t is both neighbours; returning it here avoids dividing by zero. Keys at
    // 0.2 and 0.6 with t 0.3 blend 25 percent.
    if (!above || above->time <= below->time) return below->color;
    return glm::mix(below->color, above->color, (t - below->time) / (above->time - below->time));
}

void ColorGradient::Register()
{
    engine::TypeRegistry::Record<ColorGradient>("ColorGradient").Field("colorKeys", &ColorGradient::colorKeys);
}

#pragma once
#include "engine/content/DataAsset.h"
#include "game/core/daynight/ColorGradient.h"

// The colours of a scene over the day, each read at the day fraction (0 at midnight to 1).
class DayNightLightningPreset : public engine::DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();
    // Ambient light from above.
    ColorGradient ambientSkyColor;
    // Ambient light from the sides.
    ColorGradient ambientEquatorColor;
    // Colour of the sun.
    ColorGradient directionalLightColor;
};

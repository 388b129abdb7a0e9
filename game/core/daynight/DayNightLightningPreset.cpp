/*
 * Binds the three gradients to their content names; the day and night manager evaluates them at
 * the hour divided by 24.
 */
#include "game/core/daynight/DayNightLightningPreset.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void DayNightLightningPreset::Register()
{
    engine::TypeRegistry::Asset<DayNightLightningPreset>("DayNightLightningPreset")
        .Field("ambientSkyColor", &DayNightLightningPreset::ambientSkyColor)
        .Field("ambientEquatorColor", &DayNightLightningPreset::ambientEquatorColor)
        .Field("directionalLightColor", &DayNightLightningPreset::directionalLightColor);
}

#pragma once
#include "game/data/ItemRarity.h"

// One difficulty row of the fishing bar, chosen by the rarity of the fish spot.
struct FishingBarDifficulty {
    // The row's key.
    ItemRarity fishRarity = ItemRarity::Common;
    // Width of the green core, in percent of the bar width.
    float greenZoneArea = 0.0f;
    // Width of the yellow band, in percent of the bar width.
    float yellowZoneArea = 0.0f;
    // Multiplier of the base pointer speed.
    float pointerSpeedMult = 1.0f;
    // Meter change of a stop in the yellow band, in percent.
    float goodPoint = 0.0f;
    // Meter change of a stop in the green core, in percent.
    float perfectPoint = 0.0f;
    // Meter change of a stop outside the zone, in percent.
    float badPoint = 0.0f;
};

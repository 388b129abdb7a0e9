#pragma once
#include "game/data/MonsterFaction.h"

// The value one monster faction adds.
struct MonsterFactionValue {
    // The faction.
    MonsterFaction faction{};
    // Value it adds.
    float value = 0.0f;
};

#pragma once
#include "game/data/MonsterOrigin.h"

// The value one monster origin adds.
struct MonsterOriginValue {
    // The origin.
    MonsterOrigin origin{};
    // Value it adds.
    float value = 0.0f;
};

#pragma once
#include "game/data/MonsterElement.h"

// The value one monster element adds.
struct MonsterElementValue {
    // The element.
    MonsterElement element{};
    // Value it adds.
    float value = 0.0f;
};

#pragma once
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// One spot of a basketball throw.
struct MinigameBasketThrowPos {
    // Where the ball is placed.
    engine::Ref<engine::Transform> ballPos;
    // Where the player stands, with facing.
    engine::Ref<engine::Transform> playerPos;
};

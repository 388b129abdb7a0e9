#pragma once
#include "game/interface/Registration.h"

namespace engine {
class Transform;
}

// Where the player is, as the map and its trail read it. The player facade implements it and
// registers itself (Registration) while it lives.
class PlayerLocation : public Registration<PlayerLocation> {
public:
    virtual ~PlayerLocation() = default;
    // The transform of the player's movement component, or null.
    virtual engine::Transform* PlayerTransform() = 0;
};

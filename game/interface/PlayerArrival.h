#pragma once
#include "game/interface/Registration.h"

#include <glm/vec3.hpp>

// What the scene loader does to the player on arrival in a scene. The player facade implements it
// and registers itself (Registration) while it lives.
class PlayerArrival : public Registration<PlayerArrival> {
public:
    virtual ~PlayerArrival() = default;

    // Scales the player's object uniformly.
    virtual void SetPlayerScale(float scale) = 0;
    // Puts the player at a position, optionally turned to the euler angles and snapped onto the ground.
    virtual void TeleportPlayer(glm::vec3 position, glm::vec3 euler, bool rotate, bool snapToGround) = 0;
    // Re-shows the object in the selected hand slot.
    virtual void RefreshHeldItem() = 0;
};

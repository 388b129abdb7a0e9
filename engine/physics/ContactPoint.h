#pragma once
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace engine {

class Collider;

// One point of a contact between two colliders, seen from the receiving collider.
struct ContactPoint {
    // World position of the contact.
    glm::vec3 point{0.0f};
    // World normal, pointing from the other collider towards this one.
    glm::vec3 normal{0.0f};
    // Distance between the shapes at this point (negative: penetration).
    float separation = 0.0f;
    // The receiving collider.
    Ref<Collider> thisCollider;
    // The other collider.
    Ref<Collider> otherCollider;
};

} // namespace engine

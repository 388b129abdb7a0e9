#pragma once
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a raycast or a shape cast hit.
struct RaycastHit {
    // World point of the hit (for a cast: where the moving shape touches the collider).
    glm::vec3 point{0.0f};
    // World surface normal at the hit, pointing away from the collider.
    glm::vec3 normal{0.0f};
    // Distance along the cast direction from the origin to the hit.
    float distance = 0.0f;
    // Index of the hit triangle in the mesh's triangle list (MeshCollider only), else -1.
    int triangleIndex = -1;
    // The collider hit (reads null once it is destroyed).
    Ref<Collider> collider;

    // The rigidbody the hit collider is attached to, or null.
    Rigidbody* rigidbody() const;
    // The transform of the hit collider's object, or null.
    Transform* transform() const;
    // The hit collider's object, or null.
    GameObject* gameObject() const;
};

} // namespace engine

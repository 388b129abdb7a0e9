#pragma once
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;

// A 2D contact record: the two colliders of a 2D contact.
struct Collision2D {
    // The other collider.
    Ref<Collider2D> collider;
    // The receiving collider.
    Ref<Collider2D> otherCollider;
};

} // namespace engine

#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// A 2D collider. The engine has no 2D simulation: the type exists so that content and event lists
// can name 2D colliders; nothing reports 2D contacts yet.
class Collider2D : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // True when the collider is a trigger volume.
    bool isTrigger = false;
};

} // namespace engine

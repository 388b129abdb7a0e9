#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace BuildSystem {

// Marks "Temp_Ghost_Pivot_Parent", the temporary parent that gives a ghost its pivot at the bottom
// (or back) of its bounds.
class PivotHelper : public engine::Behaviour {
public:
    // Unparents the first child keeping its world pose, destroys this parent after 0.1 s and returns the child (null without one).
    engine::Transform* DeletePivot();

    // Adds the type to the content registry.
    static void Register();
};

} // namespace BuildSystem

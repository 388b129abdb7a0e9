#pragma once
#include "engine/content/DataAsset.h"

namespace engine {

// How the values of two touching materials combine; when the two differ, the later one in this list wins.
enum class PhysicsMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// Surface friction and bounciness of a collider. A collider reads its material when contacts begin;
// assign it again (Collider::SetMaterial) after changing values.
class PhysicsMaterial : public DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();
    // Friction coefficient, 0 (ice) and up.
    float friction = 0.6f;
    // Bounciness, 0 (no bounce) to 1 (no energy lost).
    float bounciness = 0.0f;
    // How the frictions of two materials combine.
    PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
    // How the bouncinesses of two materials combine.
    PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;

    // Combines two values by the stronger of the two modes.
    static float Combine(float a, float b, PhysicsMaterialCombine modeA, PhysicsMaterialCombine modeB);
};

} // namespace engine

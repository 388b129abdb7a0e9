/*
 * Registers the material type with its fields and blends one property of two touching surfaces
 * into a single value.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/content/TypeRegistry.h"

#include <algorithm>

namespace engine {

void PhysicsMaterial::Register()
{
    TypeRegistry::Enum<PhysicsMaterialCombine>({{"Average", 0}, {"Minimum", 1}, {"Multiply", 2}, {"Maximum", 3}});
    TypeRegistry::Asset<PhysicsMaterial>("PhysicsMaterial")
        .Field("friction", &PhysicsMaterial::friction)
        .Field("bounciness", &PhysicsMaterial::bounciness)
        .Field("frictionCombine", &PhysicsMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicsMaterial::bounceCombine);
}

float PhysicsMaterial::Combine(float a, float b, PhysicsMaterialCombine modeA, PhysicsMaterialCombine modeB)
{
    // The enum values double as ranks, so the larger mode decides for both sides: 0.6 with Average
    // against 0.2 with Minimum gives 0.2, not 0.4.
    switch (std::max(modeA, modeB)) {
    case PhysicsMaterialCombine::Minimum: return std::min(a, b);
    case PhysicsMaterialCombine::Multiply: return a * b;
    case PhysicsMaterialCombine::Maximum: return std::max(a, b);
    case PhysicsMaterialCombine::Average: break;
    }
    return (a + b) * 0.5f;
}

} // namespace engine

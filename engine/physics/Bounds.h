#pragma once
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
    // Centre of the box.
    glm::vec3 center{0.0f};
    // Half the size along each axis.
    glm::vec3 extents{0.0f};

    // Full size along each axis.
    glm::vec3 size() const { return extents * 2.0f; }
    // Smallest corner.
    glm::vec3 min() const { return center - extents; }
    // Largest corner.
    glm::vec3 max() const { return center + extents; }
    // True when the point lies inside or on the box.
    bool Contains(glm::vec3 p) const
    {
        const glm::vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
};

} // namespace engine

#pragma once
#include <glm/vec3.hpp>

namespace engine {

// Result of sampling the navigation mesh.
struct NavMeshHit {
    // The point found on the mesh.
    glm::vec3 position{0.0f};
    // Distance from the query point to it.
    float distance = 0.0f;
    // True when a point was found.
    bool hit = false;
};

} // namespace engine

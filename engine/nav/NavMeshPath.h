#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// Whether a path reaches its end.
enum class NavMeshPathStatus { Complete = 0, Partial = 1, Invalid = 2 };

// A path over the navigation mesh: the corners to walk through, start and end included.
struct NavMeshPath {
    // Corner points from the start to the end.
    std::vector<glm::vec3> corners;
    // Complete, Partial (ends at the reachable point nearest the goal) or Invalid (no corners).
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

} // namespace engine

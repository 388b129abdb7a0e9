#pragma once
#include <glm/vec3.hpp>

namespace engine {

// One key of a transform track: the local pose at a time.
struct TimelineTransformKey {
    // Adds the type to the content registry.
    static void Register();
    // Seconds from the timeline's start.
    float time = 0.0f;
    // Local position.
    glm::vec3 position{0.0f};
    // Local rotation as Euler angles in degrees.
    glm::vec3 rotation{0.0f};
};

} // namespace engine

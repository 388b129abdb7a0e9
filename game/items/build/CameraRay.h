#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Camera;
}

namespace BuildSystem {

// The ray build mode aims with: along the camera's forward, or through the mouse position.
struct CameraRay {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f};

    // The camera's ray from the screen centre (true) or through the mouse (false); a zero ray without a camera.
    static CameraRay From(const engine::Camera* camera, bool screenCenter);
};

} // namespace BuildSystem

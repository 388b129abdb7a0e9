/*
 * Turns a camera into the origin and unit direction that placement casts along, with a zero
 * direction when there is nothing to aim with.
 */
#include "game/items/build/CameraRay.h"

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"

#include <glm/geometric.hpp>

namespace BuildSystem {

CameraRay CameraRay::From(const engine::Camera* camera, bool screenCenter)
{
    if (!camera) return {};
    const engine::Transform* t = camera->transform();
    CameraRay ray{t->position(), t->forward()};
    if (!screenCenter) {
        const glm::vec2 mouse = engine::InputSystem::ReadControl("<Mouse>/position");
        const glm::vec3 far = camera->ScreenToWorldPoint({mouse.x, mouse.y, 1.0f}, engine::Screen::size());
        // The difference between the two points has no fixed length, so it is normalised below; a
        // length of 2 is divided by 2 to give 1.
        ray.direction = far - ray.origin;
    }
    // A direction too short to aim with counts as none.
    const float length = glm::length(ray.direction);
    ray.direction = length < 1e-5f ? glm::vec3(0.0f) : ray.direction / length;
    return ray;
}

} // namespace BuildSystem

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace engine {
class Animator;
}

namespace Trekkor {

// The offsets the camera-root animator drives; they fall back to zero while it stands still.
class CameraRootAnimations : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Camera position offset driven by the animator.
    glm::vec3 camPosAnim{0.0f};
    // Camera angle offset driven by the animator.
    glm::vec3 camAngleAnim{0.0f};
    // Weapon position offset driven by the animator.
    glm::vec3 weapPosAnim{0.0f};
    // Weapon angle offset driven by the animator.
    glm::vec3 weapAngleAnim{0.0f};
    // Rate per second at which the offsets fall back to zero.
    float revertSpeed = 1.0f;

    // The animator on the same object, or null.
    engine::Animator* animator() const { return animator_.get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Animator> animator_;
};

} // namespace Trekkor

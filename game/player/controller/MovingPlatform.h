#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace engine {
class Rigidbody;
}

namespace Trekkor::Extras {

// A kinematic platform that eases back and forth along an offset and may turn.
class MovingPlatform : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Travel speed in units per second.
    float speed = 0.0f;
    // Offset from the start position to the far end of the travel.
    glm::vec3 moveOffset{0.0f};
    // Turn in degrees per second about the local axes.
    glm::vec3 rotate{0.0f};

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    glm::vec3 startPosition_{0.0f};
    glm::vec3 endPosition_{0.0f};
    glm::vec3 currentPosition_{0.0f};
    engine::Ref<engine::Rigidbody> body_;
};

} // namespace Trekkor::Extras

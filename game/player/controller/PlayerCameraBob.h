#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace Trekkor {

class PlayerMovement;

// A sine bob of its object's local position, scaled by the body's speed on the ground.
class PlayerCameraBob : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Frequency of the bob while moving.
    float bobFrequency = 9.0f;
    // Rate per second at which the bob follows the speed.
    float bobSharpness = 10.0f;
    // Distance of the bob.
    float bobAmount = 0.03f;
    // The locomotion whose speed drives the bob.
    engine::Ref<PlayerMovement> playerController;

    // Current share of the bob, 0 to 1.
    float bobFactor() const { return bobFactor_; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float bobFactor_ = 0.0f;
    glm::vec3 basePosition_{0.0f};
    glm::vec3 offset_{0.0f};
};

} // namespace Trekkor

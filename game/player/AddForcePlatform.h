#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsListener.h"

#include <glm/vec3.hpp>

namespace engine {
class Collider;
}

namespace Trekkor {
class PlayerMovement;
}

namespace Trekkor::Extras {

// A trigger that pushes the player's body once on entry, or continuously (ramping up) while it stays.
class AddForcePlatform : public engine::Behaviour, public engine::PhysicsListener {
public:
    engine::ForceMode mode = engine::ForceMode::Force;
    glm::vec3 force{0.0f};
    bool continuous = false;
    bool smooth = false;
    float smoothSpeed = 1.0f;
    bool matchDirection = false;
    float matchMaxAngle = 80.0f;
    engine::EventList<> OnAddForce;

    // How much of the force a continuous platform gives now (0 to 1).
    float rampFactor() const { return rampFactor_; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;

private:
    static PlayerMovement* MovementOf(engine::Collider* other);
    bool DirectionMatches(const PlayerMovement& movement) const;

    float rampFactor_ = 0.0f;
    bool forceEventRaised_ = false;
    static const bool registered_;
};

} // namespace Trekkor::Extras

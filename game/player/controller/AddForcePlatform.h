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
    // Adds the type to the content registry.
    static void Register();
    // How the force is applied to the body.
    engine::ForceMode mode = engine::ForceMode::Force;
    // The force, in the platform's local space.
    glm::vec3 force{0.0f};
    // Pushes on every physics step while the body stays, instead of once on entry.
    bool continuous = false;
    // Carried in the scene data; not read.
    bool smooth = false;
    // Rate per second at which a continuous push ramps up to full force.
    float smoothSpeed = 1.0f;
    // Pushes only while the body's velocity is within matchMaxAngle of the force.
    bool matchDirection = false;
    // Largest angle in degrees between the velocity and the force for matchDirection.
    float matchMaxAngle = 80.0f;
    // Raised on a push on entry, and at the first push of each stay of a continuous platform.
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
};

} // namespace Trekkor::Extras

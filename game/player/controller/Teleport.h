#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"

#include <memory>

#include <glm/vec3.hpp>

namespace engine {
class AudioClip;
class Collider;
class Transform;
} // namespace engine

namespace Trekkor::Extras {

// A trigger volume that sends the player (or any moving body) to a target: another teleport's
// exit or a plain point.
class Teleport : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Adds the type to the content registry.
    static void Register();
    // Sends only the player; when off, any other non-kinematic body too.
    bool playerOnly = true;
    // Another teleport or a plain point to arrive at.
    engine::Ref<engine::GameObject> target;
    // Turns the arrival to the target's direction.
    bool rotateToTargetDir = true;
    // Played where the body leaves.
    std::shared_ptr<engine::AudioClip> outClip;
    // Played where the body arrives.
    std::shared_ptr<engine::AudioClip> inClip;
    // Arrival point when this teleport is the target of another.
    engine::Ref<engine::Transform> exit;
    // A body that just arrived; it must leave before it can be sent again.
    engine::Ref<engine::Collider> waitForColliderExit;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

protected:
    void OnCreate() override;

private:
    static void Play(const std::shared_ptr<engine::AudioClip>& clip, glm::vec3 position);
};

} // namespace Trekkor::Extras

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
    bool playerOnly = true;
    engine::Ref<engine::GameObject> target;
    bool rotateToTargetDir = true;
    std::shared_ptr<engine::AudioClip> outClip;
    std::shared_ptr<engine::AudioClip> inClip;
    engine::Ref<engine::Transform> exit;
    engine::Ref<engine::Collider> waitForColliderExit;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

protected:
    void OnCreate() override;

private:
    static void Play(const std::shared_ptr<engine::AudioClip>& clip, glm::vec3 position);
    static const bool registered_;
};

} // namespace Trekkor::Extras

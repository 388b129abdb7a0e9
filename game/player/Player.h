/*
 * Declares the root component that ties the first-person player together. Each instance holds
 * references to its movement, look, camera and footstep components, while the control flag, the
 * lock count and the current instance are static, so other code can reach them without a Player
 * pointer. Engine hooks are protected; teleporting and turning are the public ways to place the
 * body.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Animator;
class AudioSource;
class Camera;
class CapsuleCollider;
class Rigidbody;
class Transform;
} // namespace engine

namespace Trekkor {

class CameraBobAnims;
class CameraControl;
class CameraRootAnimations;
class InputManager;
class PlayerFootsteps;
class PlayerMovement;
class SmoothLook;

// The root of the first-person player: the control lock, teleports, the return to solid ground
// and the interaction probe.
class Player : public engine::Behaviour {
public:
    static bool canControl() { return canControl_; }
    static Player* instance() { return instance_.get(); }
    static bool inited() { return inited_; }
    static engine::Event<>& OnPlayerInited() { return onPlayerInited_; }
    static int controlLockCount() { return controlLockCount_; }
    static void SetControl(bool value, bool force = false);

    int interactLayerMask = 1;
    float interactDistance = 2.1f;
    float interactCastRadius = 0.05f;
    engine::Ref<engine::GameObject> weaponRoot;
    // Many of the referenced types are only forward-declared above, so code that calls into one
    // must include that type's own header.
    engine::Ref<engine::GameObject> cameraRoot;
    engine::Ref<engine::Transform> audioSources;
    engine::Ref<engine::Animator> cameraAnimator;
    engine::Ref<engine::Camera> playerCamera;
    engine::Ref<PlayerMovement> controller;
    engine::Ref<CameraBobAnims> cameraBobAnims;
    engine::Ref<SmoothLook> smoothLook;
    engine::Ref<CameraRootAnimations> cameraRootAnimations;
    engine::Ref<CameraControl> cameraControl;
    engine::Ref<PlayerFootsteps> footsteps;
    float deadlyHeight = -100.0f;
    engine::Ref<engine::AudioSource> effectsAudioSource;
    float returnToGroundAltitude = -100.0f;
    bool dead = false;

    engine::Rigidbody* rigidbody() const { return rigidbody_.get(); }
    InputManager* inputManager() const { return inputManager_.get(); }
    engine::CapsuleCollider* capsule() const { return capsule_.get(); }
    float leaning() const;

    // Leaving the rotation out is distinct from passing identity, which is itself a real
    // orientation to turn to.
    void Teleport(glm::vec3 position, std::optional<glm::quat> rotation = std::nullopt);
    void Rotate(glm::quat rotation);
    void ReturnToLastGroundPosition();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void ProbeInteraction();
    void SetSmoothing(bool on);

    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::Ref<InputManager> inputManager_;
    engine::Ref<engine::CapsuleCollider> capsule_;

    // These statics belong to the class and outlive any one Player, so values and event listeners
    // carry over to the next instance unless code resets them. Control starts out false.
    inline static engine::Ref<Player> instance_;
    inline static bool inited_ = false;
    inline static bool canControl_ = false;
    inline static int controlLockCount_ = 0;
    inline static engine::Event<> onPlayerInited_;
    static const bool registered_;
};

} // namespace Trekkor

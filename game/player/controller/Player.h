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
    // Adds the type to the content registry.
    static void Register();
    // True while no control lock is open.
    static bool canControl() { return canControl_; }
    // The player of the current scene, or null.
    static Player* instance() { return instance_.get(); }
    // True once a player has started.
    static bool inited() { return inited_; }
    // Raised when the player starts.
    static engine::Event<>& OnPlayerInited() { return onPlayerInited_; }
    // Number of open control locks.
    static int controlLockCount() { return controlLockCount_; }
    // false adds a control lock, true releases one (force: exactly one or none); a lock stops the body.
    static void SetControl(bool value, bool force = false);

    // Layers the interaction probe hits.
    int interactLayerMask = 1;
    // Length of the interaction probe.
    float interactDistance = 2.1f;
    // Radius of the probe's sphere cast and overlap.
    float interactCastRadius = 0.05f;
    // Root of the hand and weapon, switched by the activator.
    engine::Ref<engine::GameObject> weaponRoot;
    // Root of the camera rig.
    engine::Ref<engine::GameObject> cameraRoot;
    // Holder of the player's audio sources, moved under the camera root at start.
    engine::Ref<engine::Transform> audioSources;
    // The camera animator (its "Jump", "Land" and "Climb" triggers).
    engine::Ref<engine::Animator> cameraAnimator;
    // The first-person camera, the probe's origin and direction.
    engine::Ref<engine::Camera> playerCamera;
    // The locomotion.
    engine::Ref<PlayerMovement> controller;
    // The camera bob animations.
    engine::Ref<CameraBobAnims> cameraBobAnims;
    // The look.
    engine::Ref<SmoothLook> smoothLook;
    // The camera-root animation offsets.
    engine::Ref<CameraRootAnimations> cameraRootAnimations;
    // The camera rig control.
    engine::Ref<CameraControl> cameraControl;
    // The footsteps.
    engine::Ref<PlayerFootsteps> footsteps;
    // Below this height a falling player is no longer processed.
    float deadlyHeight = -100.0f;
    // One-shot effects of the locomotion.
    engine::Ref<engine::AudioSource> effectsAudioSource;
    // Below this height the player is returned to the last ground point.
    float returnToGroundAltitude = -100.0f;
    // The player is dead (read by the locomotion).
    bool dead = false;

    // The rigid body on the same object, or null.
    engine::Rigidbody* rigidbody() const { return rigidbody_.get(); }
    // The input manager taken at creation, or null.
    InputManager* inputManager() const { return inputManager_.get(); }
    // The capsule on the same object, or null.
    engine::CapsuleCollider* capsule() const { return capsule_.get(); }
    // The lean offset over the lean distance (-1 left to 1 right).
    float leaning() const;

    // Puts the body at a position (turned to the rotation's yaw when given), smoothing off for 1 s.
    void Teleport(glm::vec3 position, std::optional<glm::quat> rotation = std::nullopt);
    // Turns the body and the view to the yaw of a rotation.
    void Rotate(glm::quat rotation);
    // Teleports to the last ground point (the nearest navigation point within 3 units), above it.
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

    inline static engine::Ref<Player> instance_;
    inline static bool inited_ = false;
    inline static bool canControl_ = false;
    inline static int controlLockCount_ = 0;
    inline static engine::Event<> onPlayerInited_;
};

} // namespace Trekkor

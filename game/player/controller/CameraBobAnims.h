#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Trekkor {

class CameraRootAnimations;
class InputManager;
class Player;
class PlayerMovement;
class SmoothLook;

// Chooses the camera-root animation, eases the field of view between walking and sprinting and
// the amounts of the animated bob.
class CameraBobAnims : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Field of view in degrees when not sprinting.
    float defaultFov = 75.0f;
    // Field of view in degrees while sprinting.
    float sprintFov = 85.0f;
    // Amount taken off the main camera's field of view for the weapon camera.
    float weaponCamFovDiff = 20.0f;
    // Field of view the camera eases toward.
    float nextFov = 75.0f;
    // Field of view applied this frame.
    float newFov = 75.0f;
    // Smoothing time in seconds of the field of view.
    float fovSmoothTime = 0.15f;
    // Position bob when walking (x horizontal, y vertical).
    glm::vec2 walkPositionBob{1.0f};
    // Angle bob when walking (yaw, pitch, roll).
    glm::vec3 walkAngleBob{1.0f};
    // Bob speed when walking.
    float walkBobSpeed = 1.0f;
    // Position bob when sprinting.
    glm::vec2 sprintPositionBob{1.0f};
    // Angle bob when sprinting.
    glm::vec3 sprintAngleBob{1.0f};
    // Bob speed when sprinting.
    float sprintBobSpeed = 1.0f;
    // Position bob when crouching.
    glm::vec2 crouchPositionBob{1.0f};
    // Angle bob when crouching.
    glm::vec3 crouchAngleBob{1.0f};
    // Bob speed when crouching.
    float crouchBobSpeed = 1.0f;
    // Factor of the bob speed when swimming.
    float swimBobSpeedFactor = 0.6f;
    // Current position bob amounts.
    glm::vec2 camPositionBobAmt{0.0f};
    // Current angle bob amounts (yaw, pitch, roll).
    glm::vec3 camAngleBobAmt{0.0f};
    // Roll of the view when strafing while sprinting.
    float sprintStrafeRoll = 2.0f;
    // Roll of the view when strafing while walking.
    float walkStrafeRoll = 1.0f;
    // Roll of the view when turning it horizontally.
    float lookRoll = 1.0f;
    // The same under water.
    float swimLookRoll = 1.0f;
    // Speed of the return to neutral roll above water.
    float rollReturnSpeed = 4.0f;
    // Speed of the return to neutral roll under water.
    float rollReturnSpeedSwim = 2.0f;
    // Factor of the look roll.
    float side = 0.0f;

    // The player's look, or null.
    SmoothLook* smoothLook() const { return look_.get(); }
    // The player's camera-root animations, or null.
    CameraRootAnimations* cameraRootAnimations() const { return rootAnimations_.get(); }

    // Fires the camera-root animator's "Idle" trigger and resets the others.
    void PlayIdleAnim() { Play("Idle", "Walk", "Sprint", "Climbing"); }
    // Fires "Walk" and resets the others.
    void PlayWalkAnim() { Play("Walk", "Idle", "Sprint", "Climbing"); }
    // Fires "Sprint" and resets the others.
    void PlaySprintAnim() { Play("Sprint", "Walk", "Idle", "Climbing"); }
    // Fires "Climbing" and resets the others.
    void PlayClimbingAnim() { Play("Climbing", "Walk", "Idle", "Sprint"); }

protected:
    void OnCreate() override;
    void OnStart() override { PlayIdleAnim(); }
    void OnUpdate() override;

private:
    void Play(const char* trigger, const char* reset1, const char* reset2, const char* reset3);
    void UpdateAnimationAndFov();
    void UpdateBobAmounts(float dt);

    float fovVelocity_ = 0.0f;
    float bobSpeedFactor_ = 0.0f;
    float bobBlendTarget_ = 0.0f;
    float bobBlend_ = 0.0f;
    engine::Ref<InputManager> input_;
    engine::Ref<Player> player_;
    engine::Ref<SmoothLook> look_;
    engine::Ref<PlayerMovement> movement_;
    engine::Ref<CameraRootAnimations> rootAnimations_;
};

} // namespace Trekkor

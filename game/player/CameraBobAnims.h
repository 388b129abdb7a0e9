/*
 * Holds the tuning values for field of view, bob and roll together with the state that must last
 * between frames. The input, player, look, movement and root animation objects are held as
 * references, so none of them belongs to this component. Animation changes all pass through one
 * private method, and the component begins in the idle animation.
 */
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
    float defaultFov = 75.0f;
    float sprintFov = 85.0f;
    float weaponCamFovDiff = 20.0f;
    // Starts at the same 75 as defaultFov but through its own literal, so changing that default
    // does not change this one.
    float nextFov = 75.0f;
    float newFov = 75.0f;
    float fovSmoothTime = 0.15f;
    glm::vec2 walkPositionBob{1.0f};
    glm::vec3 walkAngleBob{1.0f};
    float walkBobSpeed = 1.0f;
    glm::vec2 sprintPositionBob{1.0f};
    glm::vec3 sprintAngleBob{1.0f};
    float sprintBobSpeed = 1.0f;
    glm::vec2 crouchPositionBob{1.0f};
    glm::vec3 crouchAngleBob{1.0f};
    float crouchBobSpeed = 1.0f;
    float swimBobSpeedFactor = 0.6f;
    glm::vec2 camPositionBobAmt{0.0f};
    glm::vec3 camAngleBobAmt{0.0f};
    float sprintStrafeRoll = 2.0f;
    float walkStrafeRoll = 1.0f;
    float lookRoll = 1.0f;
    float swimLookRoll = 1.0f;
    float rollReturnSpeed = 4.0f;
    float rollReturnSpeedSwim = 2.0f;
    float side = 0.0f;

    // Hands out the bare pointer inside the reference, which is null while the reference is empty.
    SmoothLook* smoothLook() const { return look_.get(); }
    CameraRootAnimations* cameraRootAnimations() const { return rootAnimations_.get(); }

    // In each of these four calls the first name is the trigger to set and the other three are the
    // ones to reset, so a new animation must be added to every list.
    void PlayIdleAnim() { Play("Idle", "Walk", "Sprint", "Climbing"); }
    void PlayWalkAnim() { Play("Walk", "Idle", "Sprint", "Climbing"); }
    void PlaySprintAnim() { Play("Sprint", "Walk", "Idle", "Climbing"); }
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
    static const bool registered_;
};

} // namespace Trekkor

/*
 * Drives the camera's field of view and head bob from the player's movement. Each update first
 * damps the camera toward nextFov, then picks an animator trigger and possibly a new nextFov, and
 * last eases the bob amounts and the animator's speed. The trigger choice and the bob amounts use
 * separate sprint tests, so they can disagree. CameraControl scales the animated offsets by the
 * amounts kept here, and CameraRootAnimations reacts to the speed.
 */
#include "game/player/controller/CameraBobAnims.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/player/controller/CameraRootAnimations.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/PlayerMovement.h"
#include "game/player/controller/SmoothLook.h"

#include <algorithm>
#include <cmath>

namespace Trekkor {

using engine::Mathf;

void CameraBobAnims::OnCreate()
{
    input_ = InputManager::instance();
    player_ = GetComponent<Player>();
    // Without a player the movement reference stays null, and OnUpdate then stops before anything
    // that needs it.
    if (!player_) return;
    look_ = player_->smoothLook;
    movement_ = player_->controller;
    rootAnimations_ = player_->cameraRootAnimations;
}

void CameraBobAnims::Play(const char* trigger, const char* reset1, const char* reset2, const char* reset3)
{
    engine::Animator* animator = rootAnimations_ ? rootAnimations_->animator() : nullptr;
    if (!animator) return;
    // The other triggers are cleared before the new one is set, so that a leftover request cannot
    // compete with it. Names the animator does not have are skipped.
    for (const char* reset : {reset1, reset2, reset3})
        if (Utils::GameUtils::IsAnimatorParameter(animator, reset)) animator->ResetTrigger(reset);
    if (Utils::GameUtils::IsAnimatorParameter(animator, trigger)) animator->SetTrigger(trigger);
}

void CameraBobAnims::OnUpdate()
{
    const float dt = engine::Time::deltaTime();
    if (engine::Camera* camera = player_ ? player_->playerCamera.get() : nullptr) {
        // Runs before nextFov is chosen for this frame, so a new target starts to show one update
        // later.
        newFov = Mathf::SmoothDamp(camera->fieldOfView, nextFov, fovVelocity_, fovSmoothTime, dt);
        camera->fieldOfView = newFov;
    }
    if (!movement_) return;
    UpdateAnimationAndFov();
    const PlayerMovement& m = *movement_;
    // The floor of 0.01 matters because UpdateBobAmounts divides by this factor; it must also be
    // set before that call, since it starts at 0.
    bobSpeedFactor_ = m.swimming() ? std::max(swimBobSpeedFactor, 0.01f) : 1.0f;
    // The stronger axis wins instead of a sum: inputs of 0.3 and -0.8 give 0.8. Sprinting and
    // dashing count as full input.
    bobBlendTarget_ = m.sprintActive || m.dashActive() ? 1.0f : std::min(std::max(std::abs(m.inputX), std::abs(m.inputY)), 1.0f);
    // At 3.5 per second, going from standing to full bob takes about 0.29 s.
    bobBlend_ = Mathf::MoveTowards(bobBlend_, bobBlendTarget_, 3.5f * dt);
    fovSmoothTime = 0.18f;
    // Rewritten on each update that gets this far, so a value put into sensitivityAmt elsewhere
    // does not last.
    if (look_) look_->sensitivityAmt = look_->currentSensitivity;
    UpdateBobAmounts(dt);
}

void CameraBobAnims::UpdateAnimationAndFov()
{
    const PlayerMovement& m = *movement_;
    if (!m.moving() || m.movementDisabled) {
        PlayIdleAnim();
        nextFov = defaultFov;
    } else if ((m.sprint || m.dashActive()) && !m.crouched && m.fallingDistance() < 0.75f && !m.jumping()) {
        // A sprinting player who steps off a ledge without jumping still lands in this branch
        // while the fall is under 0.75; the animation goes idle but the sprint view can stay.
        if (m.grounded()) PlaySprintAnim();
        else PlayIdleAnim();
        // Pure strafing does not widen the view when sprinting is forward only.
        nextFov = m.inputY == 0.0f && m.forwardSprintOnly ? defaultFov : sprintFov;
    } else if (m.climbing()) {
        PlayClimbingAnim();
    } else if (m.grounded()) {
        PlayWalkAnim();
    } else {
        PlayIdleAnim();
    }
}

void CameraBobAnims::UpdateBobAmounts(float dt)
{
    const PlayerMovement& m = *movement_;
    const bool fireHeld = input_ && input_->IsPressed(InputManager::ActionNames::Fire);
    // Stricter than the sprint test for the animation: a held fire button, a lowered camera or
    // weak forward input rules it out. With forwardSprintOnly, inputs of x 1 and y 0.5 fail,
    // because 0.5 is below 0.75.
    const bool sprintSet = (m.sprint || m.dashActive()) && !(std::abs(m.inputY) < 0.75f && m.inputX != 0.0f && m.forwardSprintOnly) &&
                           !((m.inputY == 0.0f && m.forwardSprintOnly) || !m.moving()) && !m.crouched &&
                           m.midPos() >= m.standingCamHeight && !fireHeld;
    // One step size serves positions, angles and animator speed: 16 units per second, so a change
    // of 1 takes about 0.06 s.
    const float step = 16.0f * dt;
    engine::Animator* animator = rootAnimations_ ? rootAnimations_->animator() : nullptr;
    if (sprintSet || m.crouched) {
        const glm::vec2 position = sprintSet ? sprintPositionBob : crouchPositionBob;
        const glm::vec3 angle = sprintSet ? sprintAngleBob : crouchAngleBob;
        // The 2-D amounts are padded with a zero z to use the vector form, and the z is dropped
        // again.
        camPositionBobAmt = glm::vec2(Mathf::MoveTowards(glm::vec3(camPositionBobAmt, 0.0f), glm::vec3(position, 0.0f), step));
        camAngleBobAmt = Mathf::MoveTowards(camAngleBobAmt, angle, step);
        if (animator) animator->speed = Mathf::MoveTowards(animator->speed * bobBlend_, sprintSet ? sprintBobSpeed : crouchBobSpeed, step);
        return;
    }
    camPositionBobAmt = glm::vec2(Mathf::MoveTowards(glm::vec3(camPositionBobAmt, 0.0f), glm::vec3(walkPositionBob, 0.0f), step));
    // Only roll is divided by the swim factor: at 0.6 a roll of 1 becomes about 1.67 while the
    // animator slows to 0.6 of its speed.
    const glm::vec3 angleTarget(walkAngleBob.x, walkAngleBob.y, walkAngleBob.z / bobSpeedFactor_);
    for (int i = 0; i < 3; ++i) camAngleBobAmt[i] = Mathf::MoveTowards(camAngleBobAmt[i], angleTarget[i], step);
    // With no input the blend falls to 0 and takes the speed target with it; CameraRootAnimations
    // then switches the animator off and fades its offsets.
    if (animator) animator->speed = Mathf::MoveTowards(animator->speed, walkBobSpeed * bobSpeedFactor_ * bobBlend_, step);
}

void CameraBobAnims::Register()
{
    // Working values such as nextFov, newFov and the current bob amounts are not registered, only
    // the settings and the animation methods.
    engine::TypeRegistry::Component<CameraBobAnims>("Trekkor::CameraBobAnims")
        .Field("defaultFov", &CameraBobAnims::defaultFov)
        .Field("sprintFov", &CameraBobAnims::sprintFov)
        .Field("weaponCamFovDiff", &CameraBobAnims::weaponCamFovDiff)
        .Field("walkPositionBob", &CameraBobAnims::walkPositionBob)
        .Field("walkAngleBob", &CameraBobAnims::walkAngleBob)
        .Field("walkBobSpeed", &CameraBobAnims::walkBobSpeed)
        .Field("sprintPositionBob", &CameraBobAnims::sprintPositionBob)
        .Field("sprintAngleBob", &CameraBobAnims::sprintAngleBob)
        .Field("sprintBobSpeed", &CameraBobAnims::sprintBobSpeed)
        .Field("crouchPositionBob", &CameraBobAnims::crouchPositionBob)
        .Field("crouchAngleBob", &CameraBobAnims::crouchAngleBob)
        .Field("crouchBobSpeed", &CameraBobAnims::crouchBobSpeed)
        .Field("swimBobSpeedFactor", &CameraBobAnims::swimBobSpeedFactor)
        .Field("sprintStrafeRoll", &CameraBobAnims::sprintStrafeRoll)
        .Field("walkStrafeRoll", &CameraBobAnims::walkStrafeRoll)
        .Field("lookRoll", &CameraBobAnims::lookRoll)
        .Field("swimLookRoll", &CameraBobAnims::swimLookRoll)
        .Field("rollReturnSpeed", &CameraBobAnims::rollReturnSpeed)
        .Field("rollReturnSpeedSwim", &CameraBobAnims::rollReturnSpeedSwim)
        .Field("side", &CameraBobAnims::side)
        .Method("PlayIdleAnim", &CameraBobAnims::PlayIdleAnim)
        .Method("PlayWalkAnim", &CameraBobAnims::PlayWalkAnim)
        .Method("PlaySprintAnim", &CameraBobAnims::PlaySprintAnim)
        .Method("PlayClimbingAnim", &CameraBobAnims::PlayClimbingAnim);
}

} // namespace Trekkor

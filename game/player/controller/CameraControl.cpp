/*
 * Places the camera rig and turns the camera each frame while the player has control. The update
 * smooths the body position and eye height, adds lean and animated bob, and writes the result to
 * the parent and the camera. It then picks the roll strengths for the current movement, and
 * ApplyAngles combines them with the animated angles. Movement, bob settings and animated offsets
 * all come from components found through the player.
 */
#include "game/player/controller/CameraControl.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/player/controller/CameraBobAnims.h"
#include "game/player/controller/CameraRootAnimations.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/PlayerMovement.h"

#include <algorithm>

namespace Trekkor {

using engine::Mathf;

void CameraControl::OnCreate()
{
    mainCamera_ = GetComponent<engine::Camera>();
    animator_ = GetComponent<engine::Animator>();
    // Searched upward from the camera; if no player is found, OnUpdate returns early.
    player_ = gameObject()->GetComponentInParent<Player>();
    if (!player_) return;
    movement_ = player_->controller;
    bob_ = player_->cameraBobAnims;
    rootAnimations_ = player_->cameraRootAnimations;
}

void CameraControl::OnStart()
{
    smooth_ = true;
    startTime_ = engine::Time::time();
}

void CameraControl::RemoveEffectFilter()
{
    // An id of -1 means no routine, so repeated calls do nothing.
    if (effectRoutine_ != -1) StopRoutine(effectRoutine_);
    effectRoutine_ = -1;
}

void CameraControl::OnUpdate()
{
    // ApplyAngles uses movement_ and bob_ unchecked and relies on this test; rootAnimations_ may
    // be null and is checked where it is used.
    if (!Player::inited() || !Player::canControl() || !player_ || !movement_ || !bob_) return;
    const float dt = engine::Time::deltaTime();
    // Clears the offset once the clip has practically ended, so its last pose does not keep
    // turning the view.
    if (animator_ && animator_->normalizedTime() > 0.99f) CameraAnglesAnim = glm::vec3(0.0f);

    engine::Transform* body = player_->transform();
    const glm::vec3 target = body->position() + body->right() * movement_->leanPos;
    // Starts at 0 and grows by 1 per second, so the rig follows tightly at first and reaches the
    // default 0.075 after 75 ms.
    positionSmoothTime_ = Mathf::MoveTowards(positionSmoothTime_, camSmoothSpeed, dt);
    if (smooth_) {
        smoothedPosition_ = Mathf::SmoothDamp(smoothedPosition_, target, positionVelocity_, positionSmoothTime_, dt);
        smoothedCamHeight_ = Mathf::SmoothDamp(smoothedCamHeight_, movement_->midPos(), heightVelocity_, movement_->camDampSpeed(), dt);
    } else {
        // Keeping the smoothed values on the target means that turning smoothing back on starts
        // from the current place.
        smoothedPosition_ = target;
        smoothedCamHeight_ = movement_->midPos();
    }
    const glm::vec3 camPosAnim = rootAnimations_ ? rootAnimations_->camPosAnim : glm::vec3(0.0f);
    const glm::vec3 rig = smoothedPosition_ + body->right() * (camPosAnim.x * bob_->camPositionBobAmt.x) +
                          glm::vec3(0.0f, smoothedCamHeight_ + camPosAnim.y * bob_->camPositionBobAmt.y, 0.0f);
    // The parent has to move first: moving it afterwards would carry the camera away from the
    // position just set.
    if (engine::Transform* parent = transform()->parent()) parent->SetPosition(rig);
    transform()->SetPosition(rig);

    // For the first half second, or without smoothing, leftover roll is removed almost at once: at
    // 64 per second, a frame of 1/64 s gives a factor of 1.
    if (engine::Time::time() - startTime_ < 0.5 || !smooth_) currentRollReturnSpeed_ = 64.0f;
    else currentRollReturnSpeed_ = movement_->belowWater() ? bob_->rollReturnSpeedSwim : bob_->rollReturnSpeed;
    const float timeScale = engine::Time::timeScale();
    if (movement_->sprintActive || movement_->dashActive()) {
        strafeRollAmount_ = bob_->sprintStrafeRoll;
        // Sprinting rolls with the look only in slow motion: a time scale of 0.5 gives -500, and
        // normal speed gives 0.
        lookRollAmount_ = (1.0f - timeScale) * -1000.0f;
    } else {
        strafeRollAmount_ = bob_->walkStrafeRoll;
        lookRollAmount_ = movement_->belowWater() ? bob_->swimLookRoll * -100.0f
                          : timeScale < 1.0f      ? (1.0f - timeScale) * -500.0f
                                                  : bob_->lookRoll * -100.0f;
    }
    // Input may still be held while movement is disabled, and must not tilt the view then.
    if (movement_->movementDisabled) strafeRollAmount_ = 0.0f;
    ApplyAngles(dt, currentRollReturnSpeed_);
}

void CameraControl::ApplyAngles(float dt, float rollReturn)
{
    const glm::quat neutral = glm::identity<glm::quat>();
    // The rotation left from the last frame decays here, and the new offsets are added on top.
    // With strafe roll 1, full input, a return speed of 4 and 0.02 s frames, each frame removes 8%
    // and adds -0.08, so the roll settles at -1.
    transform()->SetLocalRotation(smooth_ ? Mathf::Slerp(transform()->localRotation(), neutral, dt * rollReturn) : neutral);
    const glm::vec3 e = Mathf::ToEuler(transform()->localRotation());
    // Makes the offsets scale with frame time: the factor is 1 at 75 frames per second.
    const float f = std::clamp(dt, 0.0f, 1.0f) * 75.0f;
    const glm::vec3 anim = rootAnimations_ ? rootAnimations_->camAngleAnim : glm::vec3(0.0f);
    const glm::vec3 bob = bob_->camAngleBobAmt;
    // The root animation and bob vectors are ordered yaw, pitch, roll, but CameraAnglesAnim is
    // pitch, yaw, roll; hence y feeds pitch and x feeds yaw.
    const float pitch = CameraAnglesAnim.x * f + e.x - anim.y * bob.y * f;
    const float yaw = CameraAnglesAnim.y * f + e.y - anim.x * bob.x * f;
    const float roll = CameraAnglesAnim.z * f + e.z - anim.z * bob.z * f - 3.0f * movement_->leanAmt * dt * rollReturn -
                       movement_->inputX * strafeRollAmount_ * dt * rollReturn - bob_->side * lookRollAmount_ * dt * rollReturn;
    transform()->SetLocalRotation(Mathf::FromEuler({pitch, yaw, roll}));
}

void CameraControl::Register()
{
    engine::TypeRegistry::Component<CameraControl>("Trekkor::CameraControl")
        .Field("camSmoothSpeed", &CameraControl::camSmoothSpeed)
        .Field("CameraAnglesAnim", &CameraControl::CameraAnglesAnim)
        .Method("SetSmoothing", &CameraControl::SetSmoothing)
        .Method("RemoveEffectFilter", &CameraControl::RemoveEffectFilter);
}

} // namespace Trekkor

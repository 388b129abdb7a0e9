/*
 * Keeps the view as yaw, pitch and roll angles on top of a base orientation and rebuilds the
 * transform's rotation from them in the late update. Look input adds to the angles, while timed
 * turns and SetRotation write them directly, so both show up when OnLateUpdate next applies them
 * within the limits. RestoreDefaults and ResetTo replace the base and zero the angles together,
 * because the angles mean nothing without the base they count from.
 */
#include "game/player/controller/SmoothLook.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Trekkor {

using engine::Mathf;

// Brings an angle into 0 to 360: -30 becomes 330 and 725 becomes 5. A negative angle gains a
// single turn, so the input must not lie below -360.
float SmoothLook::Wrap360(float angle)
{
    if (angle < 0.0f) angle += 360.0f;
    if (angle > 360.0f) angle = std::fmod(angle, 360.0f);
    return angle;
}

// Drops the roll, so a lean at the moment of re-basing does not become part of the base.
glm::quat SmoothLook::PitchAndYaw(glm::quat rotation)
{
    glm::vec3 e = Mathf::ToEuler(rotation);
    return Mathf::FromEuler({e.x, e.y, 0.0f});
}

void SmoothLook::OnCreate()
{
    maxXAngleDef_ = maxXAngle_;
    defaultPitchLimits_ = {minimumYAngle, maximumYAngle};
    defaultSensitivities_ = {sensitivityMouse, sensitivityGamepad};
    defaultSmoothSpeeds_ = {smoothSpeedMouse, smoothSpeedGamepad};
    input_ = InputManager::instance();
    // Has to happen before OnStart, which unparents this object and so cuts the way up to the
    // player.
    player_ = gameObject()->GetComponentInParent<Player>();
    if (player_ && player_->rigidbody()) {
        engine::Rigidbody* body = player_->rigidbody();
        // Adds the rotation lock to the constraints already set, so the others stay in force.
        body->SetConstraints(body->constraints() | engine::RigidbodyConstraints::FreezeRotation);
    }
}

void SmoothLook::OnStart()
{
    // One look stays: a second one removes itself (the first to start goes, the other then finds itself alone).
    auto looks = engine::Object::FindObjectsOfType<SmoothLook>();
    if (std::count_if(looks.begin(), looks.end(), [](SmoothLook* l) { return !l->destroyed(); }) > 1) engine::Object::Destroy(gameObject());
    transform()->SetParent(nullptr, true);
    originalRotation = PitchAndYaw(transform()->rotation());
    sensitivityAmt = InputManager::isGamepad() ? sensitivityGamepad : sensitivityMouse;
    if (!input_) input_ = InputManager::instance();
}

void SmoothLook::OnLateUpdate()
{
    const float dt = engine::Time::deltaTime();
    // Skips the frame while time stands still or the player has no control; angles a timed turn
    // writes meanwhile appear once this check passes again.
    if (!Player::canControl() || !Player::inited() || dt <= 0.0f || !input_) return;
    lookInput = input_->GetLookInput(true);
    const bool gamepad = input_->LookIsGamepad();
    deviceSwitched_ = gamepad != lastLookWasGamepad_;
    isGamepad_ = gamepad;
    currentSensitivity = gamepad ? sensitivityGamepad : sensitivityMouse;
    currentSmoothSpeed = gamepad ? smoothSpeedGamepad : smoothSpeedMouse;
    float s = sensitivityAmt;
    if (gamepad) {
        // The curve can strengthen the stick but not weaken it: with the default linear curve a
        // deflection of 0.5 evaluates to 0.5, is raised to a factor of 1 and leaves the input at
        // 0.5.
        for (int i = 0; i < 2; ++i) lookInput[i] *= std::clamp(sensitivityGamepadCurve.Evaluate(std::abs(lookInput[i])), 1.0f, 10.0f);
        // A held stick reports a steady deflection, so frame time is factored in to turn at the
        // same rate whatever the frame rate; mouse input goes without it.
        s = sensitivityAmt * dt;
    }
    lookInput = {lookInput.x * s, lookInput.y * s * verticalSensitivityMultiplier};
    rotationX = Utils::GameUtils::ClampAngle(rotationX + lookInput.x, -maxXAngle_, maxXAngle_);
    rotationY = Utils::GameUtils::ClampAngle(rotationY + lookInput.y, minimumYAngle, maximumYAngle);
    PlayerMovement* movement = player_ ? player_->controller.get() : nullptr;
    rotationZ = movement ? -movement->leanPos * movement->rotationLeanAmt : 0.0f;
    inputY = rotationY;

    const glm::quat yaw = glm::angleAxis(glm::radians(rotationX), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat pitch = glm::angleAxis(glm::radians(rotationY), glm::vec3(-1.0f, 0.0f, 0.0f));
    const glm::quat roll = glm::angleAxis(glm::radians(rotationZ), glm::vec3(0.0f, 0.0f, 1.0f));
    const glm::quat current = transform()->rotation();
    // On the frame the device changes the view holds still, though the angles have already taken
    // the input. Otherwise yaw applies first, pitch about the turned axis next and roll last.
    const glm::quat target = deviceSwitched_ ? current : originalRotation * yaw * pitch * roll;
    // At 60 frames per second dt * 60 is 1, so a smoothing speed of 0.75 closes about three
    // quarters of the remaining gap in a frame.
    transform()->SetRotation(smooth && !deviceSwitched_ ? Mathf::Lerp(current, target, currentSmoothSpeed * dt * 60.0f) : target);
    lastLookWasGamepad_ = gamepad;
}

void SmoothLook::LookAt(glm::vec3 point, float duration, float delay)
{
    // The latest request wins: a turn still waiting or running is dropped first, so two turns
    // never write the angles at once.
    StopLookAtTween();
    delayedStart_ = engine::Tween::DelayedCall(gameObject(), delay, [self = engine::Ref<SmoothLook>(this), point, duration] {
                        if (!self) return;
                        self->delayedStart_ = -1;
                        self->StartLookAt(point, duration);
                    }).id();
}

void SmoothLook::StartLookAt(glm::vec3 point, float duration)
{
    const glm::quat q = Mathf::LookRotation(point - transform()->position());
    // A quaternion and its negative are the same rotation, hence the absolute value. A view within
    // about 0.16 degrees counts as already there.
    if (std::abs(glm::dot(q, transform()->rotation())) > 1.0f - 0.000001f) return;
    const glm::vec3 e = Mathf::ToEuler(q);
    float a = Wrap360(e.y + 360.0f - Mathf::ToEuler(originalRotation).y);
    rotationX = Wrap360(rotationX);
    // Takes the shorter way round. With a base yaw of 90, a target yaw of 30 and rotationX at 10,
    // a starts at 300; that is 290 ahead, so a becomes -60 and the view turns 70 degrees back.
    if (rotationX - a > 180.0f) a += 360.0f;
    if (a - rotationX > 180.0f) a -= 360.0f;
    // Euler pitch grows downward and wraps at 360, while rotationY is positive upward: 350 becomes
    // 10 and 20 becomes -20.
    const float p = -(e.x > 180.0f ? e.x - 360.0f : e.x);
    engine::Ref<SmoothLook> self(this);
    yawTween_ = engine::Tween::Value(gameObject(), rotationX, a, duration,
                                     [self](float v) {
                                         if (self) self->rotationX = v;
                                     })
                    .SetEase(engine::EaseType::InOutSine)
                    .id();
    pitchTween_ = engine::Tween::Value(gameObject(), rotationY, p, duration,
                                       [self](float v) {
                                           if (self) self->rotationY = v;
                                       })
                      .SetEase(engine::EaseType::InOutSine)
                      .id();
}

void SmoothLook::StopLookAtTween()
{
    for (int* id : {&yawTween_, &pitchTween_, &delayedStart_}) {
        if (*id != -1) engine::Tween::Cancel(*id);
        *id = -1;
    }
}

// Writes the angles without touching the transform. A running timed turn would overwrite them, so
// call StopLookAtTween first if this should last. The yaw may carry a spare turn: base 90 and yaw
// 120 give 390, the same heading as 30.
void SmoothLook::SetRotation(float pitch, float yaw)
{
    rotationX = 360.0f - Mathf::ToEuler(originalRotation).y + yaw;
    rotationY = -(pitch > 180.0f ? pitch - 360.0f : pitch);
}

void SmoothLook::RestoreDefaults()
{
    minimumYAngle = defaultPitchLimits_.x;
    maximumYAngle = defaultPitchLimits_.y;
    maxXAngle_ = maxXAngleDef_;
    sensitivityMouse = defaultSensitivities_.x;
    sensitivityGamepad = defaultSensitivities_.y;
    smoothSpeedMouse = defaultSmoothSpeeds_.x;
    smoothSpeedGamepad = defaultSmoothSpeeds_.y;
    // Must follow the two sensitivity lines above to pick up the restored value.
    sensitivityAmt = InputManager::isGamepad() ? sensitivityGamepad : sensitivityMouse;
    inputY = 0.0f;
    // The view is re-based on where it looks now, so the angles start again from zero.
    originalRotation = PitchAndYaw(transform()->rotation());
    // The yaw and pitch limits count from the new base from here on.
    rotationX = 0.0f;
    rotationY = 0.0f;
}

// The transform is left alone; with smoothing on, the view eases to the new base over the next
// late updates.
void SmoothLook::ResetTo(glm::quat base)
{
    rotationX = rotationY = rotationZ = inputY = 0.0f;
    originalRotation = base;
}

void SmoothLook::Register()
{
    engine::TypeRegistry::Component<SmoothLook>("Trekkor::SmoothLook")
        .Field("sensitivityMouse", &SmoothLook::sensitivityMouse)
        .Field("sensitivityGamepad", &SmoothLook::sensitivityGamepad)
        .Field("sensitivityGamepadCurve", &SmoothLook::sensitivityGamepadCurve)
        .Field("verticalSensitivityMultiplier", &SmoothLook::verticalSensitivityMultiplier)
        .Field("minimumYAngle", &SmoothLook::minimumYAngle)
        .Field("maximumYAngle", &SmoothLook::maximumYAngle)
        .Field("maxXAngle", &SmoothLook::maxXAngle_)
        .Field("smoothSpeedMouse", &SmoothLook::smoothSpeedMouse)
        .Field("smoothSpeedGamepad", &SmoothLook::smoothSpeedGamepad)
        .Method("RestoreDefaults", &SmoothLook::RestoreDefaults);
}

} // namespace Trekkor

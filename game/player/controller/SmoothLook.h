#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Trekkor {

class InputManager;
class Player;

// Turns the look input into the first-person view: yaw and pitch on a base orientation, limited,
// with the lean's roll, eased toward the target; timed turns toward a point.
class SmoothLook : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Mouse look sensitivity.
    float sensitivityMouse = 0.2f;
    // Gamepad look sensitivity.
    float sensitivityGamepad = 2.0f;
    // Response curve of stick deflection.
    engine::AnimationCurve sensitivityGamepadCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Extra factor on pitch.
    float verticalSensitivityMultiplier = 1.0f;
    // Lowest pitch in degrees.
    float minimumYAngle = -89.0f;
    // Highest pitch in degrees.
    float maximumYAngle = 89.0f;
    // Smoothing speed for the mouse.
    float smoothSpeedMouse = 0.75f;
    // Smoothing speed for a gamepad.
    float smoothSpeedGamepad = 0.6f;

    // Yaw limit either way, in degrees.
    float maxXAngle() const { return maxXAngle_; }
    // Sets the yaw limit.
    void SetMaxXAngle(float value) { maxXAngle_ = value; }
    // The yaw limit at creation, to restore.
    float maxXAngleDef() const { return maxXAngleDef_; }

    // The scaled look input of this frame.
    glm::vec2 lookInput{0.0f};
    // Sensitivity in use.
    float sensitivityAmt = 4.0f;
    // Accumulated yaw in degrees from the base orientation.
    float rotationX = 0.0f;
    // Accumulated pitch in degrees (positive looks up).
    float rotationY = 0.0f;
    // Roll in degrees from the lean.
    float rotationZ = 0.0f;
    // The pitch applied this frame.
    float inputY = 0.0f;
    // Base orientation (pitch and yaw, no roll).
    glm::quat originalRotation = glm::identity<glm::quat>();
    // Sensitivity of the device looking this frame.
    float currentSensitivity = 0.0f;
    // Smoothing speed of the device looking this frame.
    float currentSmoothSpeed = 0.0f;
    // True when a gamepad looked this frame.
    bool isGamepad() const { return isGamepad_; }
    // Eases the view toward the target; off for 1 s after a teleport.
    bool smooth = true;

    // After the delay, turns the view to face a point over the seconds.
    void LookAt(glm::vec3 point, float duration, float delay = 0.0f);
    // Cancels a running or pending turn to a point.
    void StopLookAtTween();
    // Sets the angles from a pitch and a yaw in degrees.
    void SetRotation(float pitch, float yaw);
    // Restores the limits, sensitivities and smoothing captured at creation and re-bases the view.
    void RestoreDefaults();
    // Zeroes the angles on a new base orientation (the player turning the body and view at once).
    void ResetTo(glm::quat base);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void StartLookAt(glm::vec3 point, float duration);
    static float Wrap360(float angle);
    static glm::quat PitchAndYaw(glm::quat rotation);

    float maxXAngle_ = 360.0f;
    float maxXAngleDef_ = 360.0f;
    bool isGamepad_ = false;
    engine::Ref<Player> player_;
    engine::Ref<InputManager> input_;
    glm::vec2 defaultPitchLimits_{0.0f};
    glm::vec2 defaultSensitivities_{0.0f};
    glm::vec2 defaultSmoothSpeeds_{0.0f};
    bool lastLookWasGamepad_ = false;
    bool deviceSwitched_ = false;
    int yawTween_ = -1;
    int pitchTween_ = -1;
    int delayedStart_ = -1;
};

} // namespace Trekkor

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
    float sensitivityMouse = 0.2f;
    float sensitivityGamepad = 2.0f;
    engine::AnimationCurve sensitivityGamepadCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float verticalSensitivityMultiplier = 1.0f;
    float minimumYAngle = -89.0f;
    float maximumYAngle = 89.0f;
    float smoothSpeedMouse = 0.75f;
    float smoothSpeedGamepad = 0.6f;

    float maxXAngle() const { return maxXAngle_; }
    void SetMaxXAngle(float value) { maxXAngle_ = value; }
    float maxXAngleDef() const { return maxXAngleDef_; }

    glm::vec2 lookInput{0.0f};
    float sensitivityAmt = 4.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    float rotationZ = 0.0f;
    float inputY = 0.0f;
    glm::quat originalRotation = glm::identity<glm::quat>();
    float currentSensitivity = 0.0f;
    float currentSmoothSpeed = 0.0f;
    bool isGamepad() const { return isGamepad_; }
    bool smooth = true;

    void LookAt(glm::vec3 point, float duration, float delay = 0.0f);
    void StopLookAtTween();
    void SetRotation(float pitch, float yaw);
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
    static const bool registered_;
};

} // namespace Trekkor

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace engine {
class Animator;
class Camera;
} // namespace engine

namespace Trekkor {

class CameraBobAnims;
class CameraRootAnimations;
class Player;
class PlayerMovement;

// Carries the camera rig to the player's eye point with smoothing and the lean offset, and applies
// the animated, bobbing and rolling angles.
class CameraControl : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Smoothing time in seconds of the rig position.
    float camSmoothSpeed = 0.075f;
    // Angle offsets driven by the camera's own animator (pitch, yaw, roll).
    glm::vec3 CameraAnglesAnim{0.0f};

    // The camera on the same object, or null.
    engine::Camera* mainCamera() const { return mainCamera_.get(); }
    // True while the rig position and angles are smoothed.
    bool smooth() const { return smooth_; }
    // Turns smoothing on or off.
    void SetSmoothing(bool value) { smooth_ = value; }
    // Stops the running camera effect routine, if any.
    void RemoveEffectFilter();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ApplyAngles(float dt, float rollReturn);

    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<Player> player_;
    engine::Ref<PlayerMovement> movement_;
    engine::Ref<CameraBobAnims> bob_;
    engine::Ref<CameraRootAnimations> rootAnimations_;
    bool smooth_ = true;
    glm::vec3 smoothedPosition_{1.0f};
    glm::vec3 positionVelocity_{0.0f};
    float positionSmoothTime_ = 0.0f;
    float smoothedCamHeight_ = 0.0f;
    float heightVelocity_ = 0.0f;
    float currentRollReturnSpeed_ = 4.0f;
    float strafeRollAmount_ = 0.0f;
    float lookRollAmount_ = 0.0f;
    double startTime_ = 0.0;
    int effectRoutine_ = -1;
};

} // namespace Trekkor

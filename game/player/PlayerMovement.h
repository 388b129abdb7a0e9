/*
 * Declares the component that steers the first-person capsule, with its tuning values, its
 * readable state and its private working data. Per-frame, physics-step and late-update hooks share
 * that state, and trigger callbacks from the physics listener side add to it. Tuning fields are
 * public and writable, while most measured state sits in private members behind getters. Changes
 * such as jumping, landing, crouching and entering water are offered to other components as
 * events.
 */
#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/RaycastHit.h"

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class AudioClip;
class AudioSource;
class CapsuleCollider;
class Collider;
class PhysicsMaterial;
class Rigidbody;
class Transform;
} // namespace engine

namespace Trekkor {

class InputManager;
class Player;
namespace Extras {
class Ladder;
}

// Moves the first-person body: a capsule with a rigid body whose velocity is steered each physics
// step. Walking, sprinting, crouching, jumping, the dash and lean, ladders, water and falls.
class PlayerMovement : public engine::Behaviour, public engine::PhysicsListener {
public:
    // The numbers are spelled out, so a mode or state kept as an integer retains its meaning as
    // long as no entry is renumbered.
    enum class SprintMode { Hold = 0, Toggle = 1, Both = 2 };
    enum class ClimbingState { None = 0, Grabbing = 1, Grabbed = 2, Releasing = 3 };

    bool canMove = true;

    // General.
    bool debug = false;
    engine::Ref<engine::CapsuleCollider> capsule;
    int groundMask = 1;
    float inputLerpSpeed = 90.0f;
    std::shared_ptr<engine::PhysicsMaterial> groundedPhysMaterial;
    std::shared_ptr<engine::PhysicsMaterial> stayPhysMaterial;
    std::shared_ptr<engine::PhysicsMaterial> flyPhysMaterial;
    // Gravity.
    float gravityMultiplier = 2.0f;
    float gravityMax = 30.0f;
    float airSpeedMultiplier = 0.5f;
    // Walking.
    float walkSpeed = 4.0f;
    // About 1 / sqrt(2). Full input on both axes has length 1.414, and 1.414 * 0.7071 brings it
    // back to 1, so diagonal walking is no faster than straight walking.
    float diagonalStrafeAmt = 0.7071f;
    // A fraction, not a value out of 100, despite the name: as a share of walkSpeed, 0.6 makes 2.4
    // out of 4.0, and the strafe value of 0.8 makes 3.2.
    float backwardSpeedPercentage = 0.6f;
    float strafeSpeedPercentage = 0.8f;
    // Slope and step.
    int slopeLimit = 40;
    // Falls from 1 at input 0 to 0 at input 1, passing 0.5 halfway, so the steep end of the curve
    // leaves no speed.
    engine::AnimationCurve slopeSpeed = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    float maxStepHeight = 0.8f;
    float stepHeightRadius = 1.6f;
    // Standing heights.
    float standingCamHeight = 0.89f;
    float standingCapsuleHeight = 2.0f;
    // Crouching.
    bool movementDisabled = false;
    bool allowCrouch = true;
    float crouchSpeedMult = 0.55f;
    float crouchCooldown = 0.57f;
    float crouchingCamHeight = 0.45f;
    // Rising to standingCapsuleHeight takes 2.0 - 1.25 = 0.75 more height, so changing either
    // value changes the clearance needed to stand up.
    float crouchCapsuleHeight = 1.25f;
    float crouchCapsuleCastHeight = 0.8f;
    // Jumping.
    bool allowJumping = true;
    float jumpSpeed = 4.0f;
    bool jumpCancelsSprint = false;
    float antiBunnyHopFactor = 0.1f;
    // Sprinting.
    bool allowSprinting = true;
    float sprintSpeed = 9.0f;
    SprintMode sprintMode = SprintMode::Both;
    bool forwardSprintOnly = true;
    // Dash.
    bool allowDash = false;
    float dashSpeed = 15.0f;
    // Starts at 1 and eases to 0, so a speed scaled by it begins at full strength and fades out
    // instead of stopping abruptly.
    engine::AnimationCurve dashSpeedCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    float dashTime = 1.0f;
    float dashActiveTime = 0.75f;
    float dashCooldown = 1.0f;
    std::vector<std::shared_ptr<engine::AudioClip>> dashSounds;
    float dashSoundVolume = 0.5f;
    // Slow walking.
    bool allowSlowWalking = true;
    // The same share as crouchSpeedMult: 4.0 * 0.55 = 2.2. If both applied together they would
    // leave 1.21.
    float slowWalkSpeedMult = 0.55f;
    // Swimming.
    float swimSpeed = 4.0f;
    float holdBreathDuration = 15.0f;
    float drownDamage = 7.0f;
    // Negative is a valid height here: it lies below the reference point that the standing 0.89
    // and the crouching 0.45 lie above.
    float swimmingCamHeight = -0.2f;
    float swimmingCapsuleHeight = 1.25f;
    engine::Ref<engine::AudioSource> underwaterAudioSource;
    engine::Ref<engine::AudioSource> swimmingAudioSource;
    std::shared_ptr<engine::AudioClip> swimOnSurfaceSound;
    std::shared_ptr<engine::AudioClip> swimUnderSurfaceSound;
    std::vector<std::shared_ptr<engine::AudioClip>> fallInWaterSounds;
    std::shared_ptr<engine::AudioClip> fallInDeepWaterSound;
    std::vector<std::shared_ptr<engine::AudioClip>> divingInSounds;
    std::vector<std::shared_ptr<engine::AudioClip>> divingOutSounds;
    // Leaning.
    bool allowLeaning = true;
    float leanDistance = 0.75f;
    float standLeanAmt = 1.0f;
    float crouchLeanAmt = 1.0f;
    float rotationLeanAmt = 20.0f;
    // Climbing.
    bool allowClimbing = true;
    float climbingSpeed = 5.0f;
    float angleToClimb = 45.0f;
    float grabbingTime = 0.25f;
    bool clampClimbingCameraRotate = true;
    float clampClimbingCameraAngle = 45.0f;
    bool rotateClibbingCamera = true;
    bool climbOnInteract = true;
    engine::Ref<engine::AudioSource> climbingAudioSource;
    // Fall damage.
    bool allowFallDamage = true;
    float fallDamageThreshold = 5.5f;
    float fallDamageMultiplier = 2.0f;

    // Locomotion state; plain members are the settable ones.
    bool grounded() const { return grounded_; }
    bool jumping() const { return _jumping; }
    void SetJumping(bool value);
    // jumping() reads this field directly, so a plain write to it is visible at once but does not
    // go through SetJumping.
    bool _jumping = false;
    bool jumpBtn = true;
    bool jumpfxstate = true;
    bool crouched = false;
    bool crouchRisen = false;
    bool crouchState = false;
    float playerHeightMod() const { return playerHeightMod_; }
    bool sprint = false;
    bool sprintActive = true;
    float sprintEnd = 0.0f;
    float sprintStopTime = 0.0f;
    bool slowWalking = false;
    bool moving() const { return moving_; }
    float speedMult = 1.0f;
    glm::vec3 velocity() const { return velocity_; }
    glm::vec3 moveDirection() const { return moveDirection_; }
    glm::vec3 moveDirection2D() const { return moveDirection2D_; }
    float inputX = 0.0f;
    float inputY = 0.0f;
    float inputXSmoothed() const { return inputXSmoothed_; }
    float inputYSmoothed() const { return inputYSmoothed_; }
    float midPos() const { return midPos_; }
    glm::vec3 camPos() const { return camPos_; }
    float camDampSpeed() const { return camDampSpeed_; }
    glm::vec3 eyePos() const { return eyePos_; }
    glm::vec3 playerBottomPos() const { return playerBottomPos_; }
    glm::vec3 playerMiddlePos() const { return playerMiddlePos_; }
    glm::vec3 playerTopPos() const { return playerTopPos_; }
    // Returns a reference to the live member, not a snapshot. Copy the hit if it has to survive a
    // later ground check.
    const engine::RaycastHit& groundHitInfo() const { return groundHitInfo_; }
    // Holds the world origin until a position has been saved, so an early reader gets (0, 0, 0)
    // and not the spawn point.
    glm::vec3 lastOnGroundPosition() const { return lastOnGroundPosition_; }
    InputManager* inputManager() const { return inputManager_.get(); }
    engine::Rigidbody* rigidbody() const { return rigidbody_.get(); }
    Player* player() const { return player_.get(); }
    engine::Transform* mainCameraTransform() const { return mainCameraTransform_.get(); }
    // Dash and lean state.
    bool dashActive() const { return dashActive_; }
    float leanAmt = 0.0f;
    float leanPos = 0.0f;
    bool leanState = false;
    // Climbing state.
    ClimbingState climbingState = ClimbingState::None;
    // True in Grabbing, Grabbed and Releasing alike, so the transitions onto and off the ladder
    // count as climbing. Compare climbingState itself when only the attached phase matters.
    bool climbing() const { return climbingState != ClimbingState::None; }
    bool climbInteract = false;
    bool hoverClimbable() const { return hoverClimbable_; }
    // Water and fall state.
    bool inWater() const { return inWater_; }
    // The water and fall flags can be read from outside but changed only through their setters,
    // unlike plain members such as drowning that anyone may assign.
    void SetInWater(bool value);
    bool swimming() const { return swimming_; }
    void SetSwimming(bool value);
    bool belowWater() const { return belowWater_; }
    void SetBelowWater(bool value);
    bool holdingBreath = false;
    bool drowning = false;
    bool canWaterJump = true;
    float swimStartTime = 0.0f;
    float diveStartTime = 0.0f;
    bool falling() const { return falling_; }
    void SetFalling(bool value);
    float fallStartLevel() const { return fallStartLevel_; }
    float fallingDistance() const { return fallingDistance_; }
    float airTime() const { return airTime_; }

    void Stop();
    void Climb(Extras::Ladder* ladder);
    void StopClimbing();
    void CheckGround(glm::vec3 direction);
    glm::vec3 GetMoveDir(glm::vec3 direction);
    bool CanMoveToSlope();
    glm::vec3 GetPlayerBottomPosition() const;

    engine::Event<bool> OnWater;
    engine::Event<> OnJump;
    engine::Event<> OnLand;
    engine::Event<bool> OnCrouch;
    // Carries a whole number although the threshold and multiplier are floats, so listeners never
    // see a fractional amount.
    engine::Event<int> OnFallDamage;

    // These three overrides come from PhysicsListener and not from Behaviour. They keep that
    // interface's signatures, where the argument is the other collider and not this body's own
    // capsule.
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

private:
    bool Ready() const;
    bool RoomToStand() const;
    // Clock times travel as double and step lengths as float. After 16384 seconds a float can only
    // move in steps of about 0.002, which would blur short cooldowns, while a small dt loses
    // nothing that matters.
    void UpdateCrouch(double t);
    void UpdateJump(double t);
    void Jump(double t);
    void UpdateWaterFrame(double t);
    void UpdateSpeedAndHeights(float dt);
    bool UpdateGroundedStep(double t, float dt);
    void UpdateFall(double t);
    void Land(double t);
    bool UpdateSlowWalking();
    void UpdateSprint(double t);
    void UpdateSpeedFactors(float dt);
    void UpdateLean(float dt);
    void UpdateBreath(double t);
    void Walk(double t, float dt);
    void SwimVertical(double t, float dt);
    void FadeOutSwimmingLoop();
    void DashOverride(float s);
    void UpdateSlope(glm::vec3 direction);
    bool CanStepOver(glm::vec3 direction);
    void StartClimbing(Extras::Ladder* ladder);
    void UpdateClimbing();
    void ClimbGrabbed(float dt);
    void Slide();
    void FinishClimbing();
    engine::Routine DashRoutine();
    void ApplyVelocityChange(glm::vec3 change);
    void FaceLook();
    void CameraTrigger(const char* trigger) const;
    void PlayAt(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, glm::vec3 position) const;
    float WaterSurface() const;
    float CapsuleHeight() const;
    float CapsuleRadius() const;

    // Locomotion.
    bool grounded_ = false;
    float playerHeightMod_ = 0.0f;
    bool moving_ = false;
    // The vectors are given explicit zeros because a default-constructed glm vector may be left
    // uninitialised, depending on how GLM is configured.
    glm::vec3 velocity_{0.0f};
    glm::vec3 moveDirection_{0.0f};
    glm::vec3 moveDirection2D_{0.0f};
    float inputXSmoothed_ = 0.0f;
    float inputYSmoothed_ = 0.0f;
    float midPos_ = 0.9f;
    glm::vec3 camPos_{0.0f};
    float camDampSpeed_ = 0.1f;
    glm::vec3 eyePos_{0.0f};
    glm::vec3 playerBottomPos_{0.0f};
    glm::vec3 playerMiddlePos_{0.0f};
    glm::vec3 playerTopPos_{0.0f};
    engine::RaycastHit groundHitInfo_;
    glm::vec3 lastOnGroundPosition_{0.0f};
    engine::Ref<InputManager> inputManager_;
    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::Ref<Player> player_;
    engine::Ref<engine::Transform> mainCameraTransform_;
    float groundCheckRadius_ = 0.5f;
    double startTime_ = 0.0;
    double lastCrouchTime_ = 0.0;
    double jumpTime_ = 0.0;
    // Far in the past, so a test of the time since the last landing does not mistake the start of
    // play for a fresh landing.
    double lastLandTime_ = -999.0;
    float sprintHoldThreshold_ = 0.4f;
    // Also starts before time zero, so a clock starting at 0 already sees the last press as 2
    // seconds old.
    double sprintPressTime_ = -2.0;
    bool sprintHeld_ = false;
    bool sprintReleased_ = false;
    bool wasSprintActive_ = true;
    float verticalSpeed_ = 0.0f;
    glm::vec3 airMoveDirection_{0.0f};
    float currentSpeed_ = 0.0f;
    // The speed factors start at 1, the neutral value for multiplication, so one that has not been
    // updated yet leaves the speed unchanged. Starting one at 0 would stop the body.
    float crouchSpeedFactor_ = 1.0f;
    float backwardSpeedFactor_ = 1.0f;
    float strafeSpeedFactor_ = 1.0f;
    float extraSpeedFactor_ = 1.0f;
    float walkSpeedFactor_ = 1.0f;
    float slopeSpeedFactor_ = 1.0f;
    float diagonalFactor_ = 1.0f;
    bool stepClear_ = false;
    // An integer, so assigning a fractional limit such as 4.5 would store 4.
    int maxVelocityChange_ = 5;
    glm::vec3 velocityChange_{0.0f};
    glm::vec3 slopeDirection_{0.0f};
    // Straight up, which agrees with the slope angle of 0 below: until a surface is found, the
    // ground is treated as level. A zero vector here would give no usable direction.
    glm::vec3 groundNormal_{0.0f, 1.0f, 0.0f};
    glm::vec3 groundPoint_{0.0f};
    float slopeAngle_ = 0.0f;
    double nextGroundSaveTime_ = 0.0;
    // Dash and lean.
    bool dashActive_ = false;
    bool dashCooling_ = false;
    float currentDashSpeed_ = 0.0f;
    glm::vec3 dashDirection_{0.0f};
    // -1 stands for no routine; real handles must be told apart from it before use.
    int dashRoutine_ = -1;
    float leanFactor_ = 1.0f;
    float leanVelocity_ = 0.0f;
    glm::vec3 leanCastStart_{0.0f};
    glm::vec3 leanCastEnd_{0.0f};
    // Climbing.
    bool hoverClimbable_ = false;
    engine::Ref<Extras::Ladder> currentLadder_;
    float pathPosition_ = 0.0f;
    float endPathPosition_ = 0.0f;
    glm::vec3 grabStartPosition_{0.0f};
    glm::vec3 grabTargetPosition_{0.0f};
    // Identity is set explicitly because a zero quaternion is not a rotation and cannot be
    // interpolated meaningfully.
    glm::quat grabStartRotation_ = glm::identity<glm::quat>();
    glm::quat grabTargetRotation_ = glm::identity<glm::quat>();
    float grabTimer_ = 0.0f;
    float climbVolumeTarget_ = 0.0f;
    // Water and falls.
    bool inWater_ = false;
    bool swimming_ = false;
    bool belowWater_ = false;
    bool falling_ = false;
    float fallStartLevel_ = 0.0f;
    float fallingDistance_ = 0.0f;
    float airTime_ = 0.0f;
    // A due time and not a countdown: nothing has to be decremented each frame, and the initial 0
    // counts as already due.
    double nextDrownDamageTime_ = 0.0;
    float swimVerticalSpeed_ = 0.0f;
    engine::Ref<engine::Collider> waterCollider_;
    // A list beside the single collider, since water volumes can overlap and each one reports its
    // own enter and exit.
    std::vector<engine::Ref<engine::Collider>> waterColliders_;
    double waterEnterTime_ = 0.0;
    bool swimTimeStarted_ = false;
    // A second flag beside grounded_ lets a change be recognised: false then true is a landing,
    // true then false is leaving the ground. It has to be updated after the comparison, or the
    // change is lost.
    bool wasGrounded_ = false;

    static const bool registered_;
};

} // namespace Trekkor

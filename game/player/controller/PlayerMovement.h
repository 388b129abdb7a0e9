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
    // Adds the type to the content registry.
    static void Register();
    // How the sprint button works: held, toggled, or both (a short press toggles).
    enum class SprintMode { Hold = 0, Toggle = 1, Both = 2 };
    // Phase of a climb.
    enum class ClimbingState { None = 0, Grabbing = 1, Grabbed = 2, Releasing = 3 };

    // Carried in the scene data; not read.
    bool canMove = true;

    // Logs drowning ticks.
    bool debug = false;
    // The body's collider; its height follows standing, crouching and swimming.
    engine::Ref<engine::CapsuleCollider> capsule;
    // Layers that count as ground, as walls for the probes and as obstacles for leaning.
    int groundMask = 1;
    // Rate per second of the input smoothing.
    float inputLerpSpeed = 90.0f;
    // Collider material on the ground while moving.
    std::shared_ptr<engine::PhysicsMaterial> groundedPhysMaterial;
    // Collider material on the ground while still.
    std::shared_ptr<engine::PhysicsMaterial> stayPhysMaterial;
    // Collider material in the air.
    std::shared_ptr<engine::PhysicsMaterial> flyPhysMaterial;

    // Extra gravity factor on the vertical speed.
    float gravityMultiplier = 2.0f;
    // Bound of the vertical speed, both ways.
    float gravityMax = 30.0f;
    // Share of the input direction kept in the air.
    float airSpeedMultiplier = 0.5f;

    // Walking speed.
    float walkSpeed = 4.0f;
    // Speed factor when both input axes exceed 0.5.
    float diagonalStrafeAmt = 0.7071f;
    // Speed factor walking backwards.
    float backwardSpeedPercentage = 0.6f;
    // Speed factor walking sideways.
    float strafeSpeedPercentage = 0.8f;

    // Steepest walkable slope in degrees.
    int slopeLimit = 40;
    // Speed factor over the slope angle / slopeLimit.
    engine::AnimationCurve slopeSpeed = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    // Height of steps the body walks over.
    float maxStepHeight = 0.8f;
    // Reach of the step probe, in capsule radii beyond one radius.
    float stepHeightRadius = 1.6f;

    // Camera height above the body's position standing.
    float standingCamHeight = 0.89f;
    // Capsule height standing.
    float standingCapsuleHeight = 2.0f;

    // Input gives no movement.
    bool movementDisabled = false;
    // Crouching allowed.
    bool allowCrouch = true;
    // Speed factor crouched.
    float crouchSpeedMult = 0.55f;
    // Seconds between two crouch toggles.
    float crouchCooldown = 0.57f;
    // Camera height crouched.
    float crouchingCamHeight = 0.45f;
    // Capsule height crouched.
    float crouchCapsuleHeight = 1.25f;
    // Distance of the swim-start capsule cast (0.45 capsule heights from the start).
    float crouchCapsuleCastHeight = 0.8f;

    // Jumping allowed.
    bool allowJumping = true;
    // Jump height in world units.
    float jumpSpeed = 4.0f;
    // A jump ends sprinting.
    bool jumpCancelsSprint = false;
    // Seconds after a landing before the next jump is accepted.
    float antiBunnyHopFactor = 0.1f;

    // Sprinting allowed.
    bool allowSprinting = true;
    // Sprinting speed.
    float sprintSpeed = 9.0f;
    // How the sprint button works.
    SprintMode sprintMode = SprintMode::Both;
    // Sprints only while moving forward.
    bool forwardSprintOnly = true;

    // Dashing allowed.
    bool allowDash = false;
    // Peak extra speed of a dash.
    float dashSpeed = 15.0f;
    // Factor of dashSpeed over elapsed / dashTime.
    engine::AnimationCurve dashSpeedCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    // Seconds over which the dash curve runs.
    float dashTime = 1.0f;
    // Seconds during which a dash drives the body (at most dashTime).
    float dashActiveTime = 0.75f;
    // Seconds after the curve ends before the next dash.
    float dashCooldown = 1.0f;
    // One is picked at random for each dash.
    std::vector<std::shared_ptr<engine::AudioClip>> dashSounds;
    // Volume of the dash sound.
    float dashSoundVolume = 0.5f;

    // Slow walking allowed.
    bool allowSlowWalking = true;
    // Speed factor slow walking.
    float slowWalkSpeedMult = 0.55f;

    // Swimming speed.
    float swimSpeed = 4.0f;
    // Seconds under water before drowning ticks start.
    float holdBreathDuration = 15.0f;
    // Value of each drowning tick.
    float drownDamage = 7.0f;
    // Camera height above the body's position swimming.
    float swimmingCamHeight = 0.3f;
    // Capsule height swimming.
    float swimmingCapsuleHeight = 1.25f;
    // Ambience under water.
    engine::Ref<engine::AudioSource> underwaterAudioSource;
    // Swimming loop.
    engine::Ref<engine::AudioSource> swimmingAudioSource;
    // Swimming loop at the surface.
    std::shared_ptr<engine::AudioClip> swimOnSurfaceSound;
    // Swimming loop below the surface.
    std::shared_ptr<engine::AudioClip> swimUnderSurfaceSound;
    // Splashes when falling into water.
    std::vector<std::shared_ptr<engine::AudioClip>> fallInWaterSounds;
    // Plunge when the head goes under right after entering.
    std::shared_ptr<engine::AudioClip> fallInDeepWaterSound;
    // The head goes under water.
    std::vector<std::shared_ptr<engine::AudioClip>> divingInSounds;
    // The head comes out of water.
    std::vector<std::shared_ptr<engine::AudioClip>> divingOutSounds;

    // Leaning allowed.
    bool allowLeaning = true;
    // Sideways offset at full lean, in world units.
    float leanDistance = 0.75f;
    // Lean factor standing.
    float standLeanAmt = 1.0f;
    // Lean factor crouched.
    float crouchLeanAmt = 1.0f;
    // Roll in degrees at full lean.
    float rotationLeanAmt = 20.0f;

    // Climbing by contact allowed.
    bool allowClimbing = true;
    // Climbing speed factor.
    float climbingSpeed = 5.0f;
    // Largest angle in degrees between the body's forward and the way to the ladder's centre.
    float angleToClimb = 45.0f;
    // Seconds of the grab and of the release.
    float grabbingTime = 0.25f;
    // Limits the look's yaw while climbing.
    bool clampClimbingCameraRotate = true;
    // The look's yaw limit while climbing.
    float clampClimbingCameraAngle = 45.0f;
    // Turns the view during the grab.
    bool rotateClibbingCamera = true;
    // A ladder is grabbed only with the interact action.
    bool climbOnInteract = true;
    // Plays the ladder's sounds.
    engine::Ref<engine::AudioSource> climbingAudioSource;

    // Reports fall damage.
    bool allowFallDamage = true;
    // Fall height that hurts.
    float fallDamageThreshold = 5.5f;
    // Damage per unit of fall height.
    float fallDamageMultiplier = 2.0f;

    // The ground probe found ground in the last physics step.
    bool grounded() const { return grounded_; }
    // A jump is under way.
    bool jumping() const { return _jumping; }
    // Sets the jump flag; true raises OnJump.
    void SetJumping(bool value);
    // The jump flag, set without the event.
    bool _jumping = false;
    // The jump button was released since the last landing.
    bool jumpBtn = true;
    // True from a jump landing until the next jump.
    bool jumpfxstate = true;
    // Crouching.
    bool crouched = false;
    // The camera once rose above half the crouching camera height.
    bool crouchRisen = false;
    // A crouch toggle was handled this frame.
    bool crouchState = false;
    // standingCapsuleHeight - 2.24, set at start.
    float playerHeightMod() const { return playerHeightMod_; }
    // Sprint requested.
    bool sprint = false;
    // Sprinting now (requested, allowed and on the ground).
    bool sprintActive = true;
    // Time of the last sprint-button release.
    float sprintEnd = 0.0f;
    // Time sprinting last stopped.
    float sprintStopTime = 0.0f;
    // Slow walking toggled on.
    bool slowWalking = false;
    // An input axis exceeds 0.01, or a dash is active.
    bool moving() const { return moving_; }
    // Overall speed factor.
    float speedMult = 1.0f;
    // Body velocity read at the start of the physics step.
    glm::vec3 velocity() const { return velocity_; }
    // The wanted velocity of the last physics step.
    glm::vec3 moveDirection() const { return moveDirection_; }
    // Its horizontal part (x, 0, z).
    glm::vec3 moveDirection2D() const { return moveDirection2D_; }
    // Sideways movement input this step.
    float inputX = 0.0f;
    // Forward movement input this step.
    float inputY = 0.0f;
    // Smoothed sideways input.
    float inputXSmoothed() const { return inputXSmoothed_; }
    // Smoothed forward input.
    float inputYSmoothed() const { return inputYSmoothed_; }
    // Target camera height (standing, crouching or swimming).
    float midPos() const { return midPos_; }
    // Position + up * midPos.
    glm::vec3 camPos() const { return camPos_; }
    // Smoothing time of camera height changes.
    float camDampSpeed() const { return camDampSpeed_; }
    // Never updated (zero).
    glm::vec3 eyePos() const { return eyePos_; }
    // Bottom of the capsule, set at the start of each physics step.
    glm::vec3 playerBottomPos() const { return playerBottomPos_; }
    // The body's position.
    glm::vec3 playerMiddlePos() const { return playerMiddlePos_; }
    // Position + up * 0.45 capsule heights.
    glm::vec3 playerTopPos() const { return playerTopPos_; }
    // The last ground hit.
    const engine::RaycastHit& groundHitInfo() const { return groundHitInfo_; }
    // A ground point saved at most once a second.
    glm::vec3 lastOnGroundPosition() const { return lastOnGroundPosition_; }
    // The input manager, or null.
    InputManager* inputManager() const { return inputManager_.get(); }
    // The own rigid body, or null.
    engine::Rigidbody* rigidbody() const { return rigidbody_.get(); }
    // The own player, or null.
    Player* player() const { return player_.get(); }
    // The player camera's transform, or null.
    engine::Transform* mainCameraTransform() const { return mainCameraTransform_.get(); }

    // A dash drives the body now.
    bool dashActive() const { return dashActive_; }
    // Target lean offset (negative is left).
    float leanAmt = 0.0f;
    // Smoothed lean offset that the look applies.
    float leanPos = 0.0f;
    // Leaning now.
    bool leanState = false;

    // Current climb phase.
    ClimbingState climbingState = ClimbingState::None;
    // True during any climb phase.
    bool climbing() const { return climbingState != ClimbingState::None; }
    // The interact press was used by a ladder; cleared once interact is released.
    bool climbInteract = false;
    // A ladder is in reach and in view this step.
    bool hoverClimbable() const { return hoverClimbable_; }

    // Inside at least one water volume.
    bool inWater() const { return inWater_; }
    // Sets the in-water flag and raises OnWater with it.
    void SetInWater(bool value);
    // The capsule's centre is below the water surface.
    bool swimming() const { return swimming_; }
    // Sets swimming: true turns body gravity and sprinting off, false fades the swimming loop out.
    void SetSwimming(bool value);
    // The camera point is below the water surface.
    bool belowWater() const { return belowWater_; }
    // Sets below-water and picks the swimming loop's clip for it.
    void SetBelowWater(bool value);
    // The head is under water.
    bool holdingBreath = false;
    // Under water longer than holdBreathDuration / 1.5.
    bool drowning = false;
    // A jump out of water is allowed.
    bool canWaterJump = true;
    // Time swimming started in this water stay.
    float swimStartTime = 0.0f;
    // Time the head went under.
    float diveStartTime = 0.0f;
    // A fall is being tracked.
    bool falling() const { return falling_; }
    // Sets the falling flag and zeroes the fall distance.
    void SetFalling(bool value);
    // Height of the body where the fall began.
    float fallStartLevel() const { return fallStartLevel_; }
    // Height fallen so far.
    float fallingDistance() const { return fallingDistance_; }
    // Time the body last left the ground.
    float airTime() const { return airTime_; }

    // Ends the dash and sprint and drops the current velocity and movement.
    void Stop();
    // Starts grabbing a ladder at its nearer end (nothing while already climbing).
    void Climb(Extras::Ladder* ladder);
    // Lets go of the ladder being climbed.
    void StopClimbing();
    // Probes for ground below the body and updates the ground and slope results.
    void CheckGround(glm::vec3 direction);
    // The direction along the ground under the body.
    glm::vec3 GetMoveDir(glm::vec3 direction);
    // False when the ground ahead is steeper than slopeLimit uphill.
    bool CanMoveToSlope();
    // Bottom of the capsule now.
    glm::vec3 GetPlayerBottomPosition() const;

    // Raised with the in-water flag whenever it is set.
    engine::Event<bool> OnWater;
    // Raised when a jump starts.
    engine::Event<> OnJump;
    // Raised when the body lands.
    engine::Event<> OnLand;
    // Raised with the new state when crouching starts or ends.
    engine::Event<bool> OnCrouch;
    // Raised with the damage of a fall higher than fallDamageThreshold.
    engine::Event<int> OnFallDamage;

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
    double lastLandTime_ = -999.0;
    float sprintHoldThreshold_ = 0.4f;
    double sprintPressTime_ = -2.0;
    bool sprintHeld_ = false;
    bool sprintReleased_ = false;
    bool wasSprintActive_ = true;
    float verticalSpeed_ = 0.0f;
    glm::vec3 airMoveDirection_{0.0f};
    float currentSpeed_ = 0.0f;
    float crouchSpeedFactor_ = 1.0f;
    float backwardSpeedFactor_ = 1.0f;
    float strafeSpeedFactor_ = 1.0f;
    float extraSpeedFactor_ = 1.0f;
    float walkSpeedFactor_ = 1.0f;
    float slopeSpeedFactor_ = 1.0f;
    float diagonalFactor_ = 1.0f;
    bool stepClear_ = false;
    int maxVelocityChange_ = 5;
    glm::vec3 velocityChange_{0.0f};
    glm::vec3 slopeDirection_{0.0f};
    glm::vec3 groundNormal_{0.0f, 1.0f, 0.0f};
    glm::vec3 groundPoint_{0.0f};
    float slopeAngle_ = 0.0f;
    double nextGroundSaveTime_ = 0.0;
    // Dash and lean.
    bool dashActive_ = false;
    bool dashCooling_ = false;
    float currentDashSpeed_ = 0.0f;
    glm::vec3 dashDirection_{0.0f};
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
    double nextDrownDamageTime_ = 0.0;
    float swimVerticalSpeed_ = 0.0f;
    engine::Ref<engine::Collider> waterCollider_;
    std::vector<engine::Ref<engine::Collider>> waterColliders_;
    double waterEnterTime_ = 0.0;
    bool swimTimeStarted_ = false;
    bool wasGrounded_ = false;
};

} // namespace Trekkor

/*
 * Drives the player's rigid body: walking, sprinting, dashing, crouching, leaning, jumping,
 * swimming and ladders. The frame update handles key presses, crouch, jump, water state and the
 * slides onto and off a ladder. The physics step reads movement input, eases speed and heights,
 * probes the ground and then either walks or climbs, depending on climbingState. Ground contact is
 * probed late in that step, so its earlier parts work with the result of the step before. Trigger
 * callbacks feed in water volumes and ladders. Both updates stand still while the player's control
 * is locked.
 */
#include "game/player/controller/PlayerMovement.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/player/controller/AudioManager.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/Ladder.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/SmoothLook.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Trekkor {

using engine::Mathf;
using Names = InputManager::ActionNames;
using GameUtils = Utils::GameUtils;

namespace {
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr auto kNoTriggers = engine::QueryTriggerInteraction::Ignore;

// Returns the part of v along onto, which need not have unit length: (3, 0, 4) onto the x axis
// gives (3, 0, 0). The near-zero test matters because Walk passes a slope direction that is zero
// when there is no input.
glm::vec3 Project(glm::vec3 v, glm::vec3 onto)
{
    float squared = glm::dot(onto, onto);
    return squared < 1e-12f ? glm::vec3(0.0f) : onto * glm::dot(v, onto) / squared;
}

// Moves a speed factor one unit per second toward low while `lower` holds, else back toward 1.
void EaseFactor(float& factor, bool lower, float low, float dt)
{
    // With low at 0.5 a factor takes about half a second to go down from 1, and the same time to
    // come back.
    if (lower) {
        if (factor > low) factor -= dt;
    } else if (factor < 1.0f) {
        factor += dt;
    }
}
} // namespace

// ---- properties --------------------------------------------------------------------

void PlayerMovement::SetJumping(bool value)
{
    _jumping = value;
    // Clearing the flag is silent; the event belongs to the take-off.
    if (!value) return;
    engine::Log::Debug("player: jump");
    OnJump.Raise();
}

void PlayerMovement::SetInWater(bool value)
{
    // The flag is stored before the event so that listeners such as PlayerFootsteps already read
    // the new state. The event is raised on every call, also when a second water volume is entered
    // while already in water.
    inWater_ = value;
    // Water ends a fall: walking out of the pool is no landing.
    if (value && falling_) SetFalling(false);
    engine::Log::Debug("player: {} the water", value ? "into" : "out of");
    OnWater.Raise(value);
}

void PlayerMovement::SetSwimming(bool value)
{
    // Swimming takes gravity off, but leaving it does not put gravity back here. UpdateWaterFrame
    // does that once the player stands on the ground in water, and FinishClimbing does it after a
    // ladder.
    swimming_ = value;
    if (value) {
        if (rigidbody_) rigidbody_->SetUseGravity(false);
        sprintActive = false;
        sprint = false;
    } else {
        FadeOutSwimmingLoop();
    }
}

void PlayerMovement::FadeOutSwimmingLoop()
{
    if (!swimmingAudioSource) return;
    // The fade ends a quarter of a second later, when the source may be gone, so the callback
    // keeps its own reference and tests it.
    engine::Ref<engine::AudioSource> source = swimmingAudioSource;
    GameUtils::FadeAudio(this, source.get(), 0.0f, 0.25f, [source] {
        if (source) source->Pause();
    });
}

void PlayerMovement::SetBelowWater(bool value)
{
    belowWater_ = value;
    if (swimmingAudioSource) swimmingAudioSource->SetClip(value ? swimUnderSurfaceSound : swimOnSurfaceSound);
}

void PlayerMovement::SetFalling(bool value)
{
    // Starting and ending a fall both reset the distance, so the splash test in OnTriggerEnter
    // never sees metres from an earlier fall.
    falling_ = value;
    fallingDistance_ = 0.0f;
}

// ---- small helpers ---------------------------------------------------------------

bool PlayerMovement::Ready() const { return capsule && rigidbody_ && player_ && inputManager_; }

float PlayerMovement::CapsuleHeight() const { return capsule ? capsule->height() : standingCapsuleHeight; }
float PlayerMovement::CapsuleRadius() const { return capsule ? capsule->radius() : 0.5f; }

// Takes the transform as the centre of the capsule: at height 2 and scale 1 the feet are 1 unit
// below it.
glm::vec3 PlayerMovement::GetPlayerBottomPosition() const
{
    return transform()->position() - transform()->up() * (CapsuleHeight() * 0.5f * transform()->lossyScale().y);
}

float PlayerMovement::WaterSurface() const
{
    // Without a water volume the surface lies at minus infinity, so every test for being at or
    // below it fails.
    return waterCollider_ ? waterCollider_->bounds().max().y : -std::numeric_limits<float>::infinity();
}

void PlayerMovement::ApplyVelocityChange(glm::vec3 change)
{
    if (!GameUtils::IsNearlyZero(change)) rigidbody_->AddForce(change, engine::ForceMode::VelocityChange);
}

// Copies just the yaw of the look, so looking up or down does not tilt the capsule. Movement input
// is turned by this transform, which is why the physics step calls it before using the input.
void PlayerMovement::FaceLook()
{
    SmoothLook* look = player_ ? player_->smoothLook.get() : nullptr;
    if (!look) return;
    float yaw = Mathf::ToEuler(look->transform()->rotation()).y;
    glm::quat facing = Mathf::FromEuler({0.0f, yaw, 0.0f});
    transform()->SetRotation(facing);
}

void PlayerMovement::CameraTrigger(const char* trigger) const
{
    if (player_ && player_->cameraAnimator) player_->cameraAnimator->SetTrigger(trigger);
}

void PlayerMovement::PlayAt(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, glm::vec3 position) const
{
    if (auto clip = GameUtils::PickRandom(clips)) AudioManager::PlayClipAt(clip, position);
}

// Clears the movement state but leaves the rigid body's own velocity alone; Player::SetControl
// puts the body to sleep and Player::Teleport zeroes the velocity itself. A running DashRoutine
// goes on to finish its cooldown, but with dashActive_ cleared it adds no more speed.
void PlayerMovement::Stop()
{
    dashActive_ = false;
    moving_ = false;
    velocity_ = glm::vec3(0.0f);
    velocityChange_ = glm::vec3(0.0f);
    sprint = false;
}

// ---- lifecycle ---------------------------------------------------------------------

void PlayerMovement::OnEnable()
{
    rigidbody_ = GetComponent<engine::Rigidbody>();
    // Rotation is frozen on top of the existing constraints so that contacts cannot topple the
    // body; FaceLook turns it instead.
    if (rigidbody_) rigidbody_->SetConstraints(rigidbody_->constraints() | engine::RigidbodyConstraints::FreezeRotation);
}

void PlayerMovement::OnStart()
{
    player_ = GetComponent<Player>();
    inputManager_ = InputManager::instance();
    // The rest of the class uses the capsule, the body, the player and the input manager without
    // further tests in most places. Disabling the component here is what allows that.
    if (!Ready()) {
        engine::Log::Error("PlayerMovement on '{}' needs a capsule, a rigid body, a Trekkor::Player and an input manager; it stays still",
                           name());
        SetEnabled(false);
        return;
    }
    if (player_->playerCamera) mainCameraTransform_ = player_->playerCamera->transform();
    startTime_ = engine::Time::time();
    walkSpeedFactor_ = 1.0f;
    capsule->SetHeight(standingCapsuleHeight);
    playerHeightMod_ = standingCapsuleHeight - 2.24f;
    groundCheckRadius_ = capsule->radius() * 0.9f;
    crouchCapsuleCastHeight = capsule->height() * 0.45f;
    // Pressing the key flips sprint, and releasing it after longer than this threshold ends it.
    // Hold gives 0, so every release ends the sprint. Toggle gives 999 s, so in practice no
    // release does. Otherwise a 0.2 s tap keeps sprinting and a 1 s hold ends on release.
    sprintHoldThreshold_ = sprintMode == SprintMode::Hold ? 0.0f : sprintMode == SprintMode::Toggle ? 999.0f : 0.4f;
    // DashRoutine stops its loop at dashTime, so a longer active time could not be reached.
    dashActiveTime = std::min(dashActiveTime, dashTime);
}

void PlayerMovement::OnLateUpdate()
{
    if (Player::canControl()) FaceLook();
}

// ---- per frame ---------------------------------------------------------------------

void PlayerMovement::OnUpdate()
{
    if (!Player::canControl()) return;
    const double t = engine::Time::time();
    groundCheckRadius_ = CapsuleRadius() * 0.9f;
    // Crouch runs before jump, so one press of the jump key can stand the player up and start the
    // jump in the same frame.
    if (allowCrouch) UpdateCrouch(t);
    // UpdateCrouch starts a crouch only once crouchRisen is set, which happens here when the
    // camera is more than half the crouching camera height above the transform.
    if (mainCameraTransform_ && !crouchRisen &&
        mainCameraTransform_->position().y - transform()->position().y > crouchingCamHeight * 0.5f) {
        camDampSpeed_ = 0.1f;
        crouchRisen = true;
    }
    moving_ = std::abs(inputY) > 0.01f || std::abs(inputX) > 0.01f || dashActive_;
    UpdateJump(t);
    // This latch keeps the press that let go of a ladder from grabbing it again in OnTriggerStay.
    // It opens when the interact key is up.
    if (climbInteract && !inputManager_->IsPressed(Names::Interact)) climbInteract = false;
    // The two slides run per frame and move the transform; climbing along the ladder itself is
    // done in the physics step.
    if (climbingState == ClimbingState::Grabbing || climbingState == ClimbingState::Releasing) UpdateClimbing();
    if (inWater_) UpdateWaterFrame(t);
}

// Tests the space a standing capsule would fill, starting above the transform and ending just
// below full height. With a standing height of 2 and a check radius of 0.45, the top sphere sits
// 1.55 above the feet with radius 0.405, so it reaches 1.955. Any hit in groundMask means no room.
bool PlayerMovement::RoomToStand() const
{
    const engine::Bounds bounds = capsule->bounds();
    glm::vec3 from = transform()->position() + transform()->up() * 0.75f;
    glm::vec3 to = glm::vec3(bounds.center.x, bounds.min().y, bounds.center.z) + kUp * (standingCapsuleHeight - groundCheckRadius_);
    return engine::Physics::OverlapCapsule(from, to, groundCheckRadius_ * 0.9f, static_cast<std::uint32_t>(groundMask), kNoTriggers)
        .empty();
}

void PlayerMovement::UpdateCrouch(double t)
{
    // A jump stands the player up only where there is room, as the crouch toggle does.
    if (crouched && inputManager_->WasPerformed(Names::Jump) && RoomToStand()) {
        crouched = false;
        lastCrouchTime_ = t;
        engine::Log::Debug("player: stand up");
        OnCrouch.Raise(false);
    }
    if (!inputManager_->WasPerformed(Names::Crouch) || swimming_ || climbing()) {
        crouchState = false;
        // Sprinting, climbing, swimming and dashing end a crouch without a key press, but again
        // only where there is room.
        if ((sprint || climbing() || swimming_ || dashActive_) && RoomToStand()) {
            camDampSpeed_ = 0.2f;
            crouched = false;
        }
        return;
    }
    // crouchState makes one press count once; it is cleared in a frame without a press. The
    // cooldown runs from the last change of stance made by a key.
    if (crouchState || t <= lastCrouchTime_ + crouchCooldown) return;
    if (!crouched && crouchRisen) {
        camDampSpeed_ = 0.1f;
        crouched = true;
        lastCrouchTime_ = t;
        sprint = false;
        engine::Log::Debug("player: crouch");
        OnCrouch.Raise(true);
    } else if (RoomToStand()) {
        camDampSpeed_ = 0.2f;
        crouched = false;
        lastCrouchTime_ = t;
        engine::Log::Debug("player: stand up");
        OnCrouch.Raise(false);
    }
    crouchState = true;
}

void PlayerMovement::UpdateJump(double t)
{
    const bool performed = inputManager_->WasPerformed(Names::Jump);
    // Off the ground a jump is possible only from the water surface, while swimming with the head
    // out.
    if (!grounded_) {
        if (allowJumping && swimming_ && performed && !belowWater_ && canWaterJump) Jump(t);
        return;
    }
    if (_jumping) {
        // The ground probe can still reach the floor right after take-off, so contact counts as a
        // landing only after 0.1 s. Without the delay a jump would end as it begins.
        if (t > jumpTime_ + 0.1) {
            CameraTrigger("Land");
            engine::Log::Debug("player: land after a jump");
            OnLand.Raise();
            jumpfxstate = true;
            jumpBtn = false;
            _jumping = false;
        }
        return;
    }
    if (!allowJumping) return;
    // jumpBtn is cleared by a landing and set again below once the key is up and the delay after
    // the last fall has passed. Holding the key therefore does not make the player hop on and on.
    // Slopes at or above slopeLimit refuse a jump, except in water.
    if (performed && jumpBtn && !belowWater_ && canWaterJump && t > lastLandTime_ + antiBunnyHopFactor &&
        (slopeAngle_ < static_cast<float>(slopeLimit) || inWater_)) {
        // Where there is no room to stand the jump still happens, in the crouched stance.
        if (crouched && RoomToStand()) {
            crouched = false;
            lastCrouchTime_ = t;
        }
        Jump(t);
    }
    if (!inputManager_->IsPressed(Names::Jump) && t > lastLandTime_ + antiBunnyHopFactor) jumpBtn = true;
}

void PlayerMovement::Jump(double t)
{
    jumpTime_ = t;
    CameraTrigger("Jump");
    jumpfxstate = false;
    verticalSpeed_ = jumpSpeed;
    // jumpSpeed is used like a height in this push: 1 with gravity -9.81 gives about 4.43 units
    // per second. Walk takes verticalSpeed_ as the wanted vertical velocity in the following
    // steps, so both have to be set here.
    ApplyVelocityChange(kUp * std::sqrt(2.0f * jumpSpeed * -engine::Physics::gravity().y));
    SetJumping(true);
}

void PlayerMovement::UpdateWaterFrame(double t)
{
    const float surface = WaterSurface();
    const bool headUnder = camPos_.y <= surface;
    // Swimming begins when the middle of the capsule is at or below the surface; shallower water
    // is waded through. Whether the head is under is judged separately, from the camera height.
    if (capsule->bounds().center.y <= surface) {
        SetSwimming(true);
        // The start time is taken once per stay in the water; OnTriggerExit clears the marker
        // after the last volume is left.
        if (!swimTimeStarted_) {
            swimStartTime = static_cast<float>(t);
            swimTimeStarted_ = true;
        }
        SetBelowWater(headUnder);
    } else {
        SetSwimming(false);
    }
    engine::AudioSource* effects = player_->effectsAudioSource.get();
    if (headUnder) {
        // holdingBreath makes this block run once per dive. diveStartTime is the moment
        // UpdateBreath counts from, so setting it every frame would keep the player from ever
        // drowning.
        if (!holdingBreath) {
            diveStartTime = static_cast<float>(t);
            holdingBreath = true;
            // The deep-water sound needs the head to go under within 0.3 s of entering, as after a
            // fall rather than a walk into the pool.
            if (t < waterEnterTime_ + 0.3 && fallInDeepWaterSound && effects) effects->PlayOneShot(fallInDeepWaterSound);
            if (underwaterAudioSource) {
                if (!underwaterAudioSource->isPlaying()) underwaterAudioSource->Play();
                underwaterAudioSource->UnPause();
            }
            if (waterEnterTime_ > 1.0) PlayAt(divingInSounds, camPos_);
        }
    } else {
        // The 0.2 s minimum keeps a head bobbing at the surface from playing the sound again and
        // again. It must be tested before holdingBreath is cleared.
        if (holdingBreath && t > diveStartTime + 0.2) PlayAt(divingOutSounds, camPos_);
        if (underwaterAudioSource) underwaterAudioSource->Pause();
        holdingBreath = false;
    }
    if (!swimming_ && !climbing() && grounded_) rigidbody_->SetUseGravity(true);
}

// ---- physics step ------------------------------------------------------------------

void PlayerMovement::OnPhysicsStep()
{
    if (!Player::canControl()) return;
    const double t = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    FaceLook();
    // UpdateJump ends a jump only on ground contact, which a swimmer may not have, so swimming
    // ends it here.
    if (swimming_ && _jumping) _jumping = false;

    playerBottomPos_ = GetPlayerBottomPosition();
    velocity_ = rigidbody_->velocity();
    glm::vec2 input = inputManager_->GetMovementInput();
    inputY = input.y;
    playerMiddlePos_ = transform()->position();
    playerTopPos_ = playerMiddlePos_ + transform()->up() * (CapsuleHeight() * 0.45f);

    const float rate = swimming_ ? 3.0f : inputLerpSpeed;
    // While sprinting, sideways input snaps to full or nothing: 0.3 becomes 0 and -0.7 becomes -1.
    if (sprint) input.x = std::abs(input.x) <= 0.4f ? 0.0f : std::copysign(1.0f, input.x);
    inputX = input.x;
    inputXSmoothed_ = Mathf::Lerp(inputXSmoothed_, inputX, rate * dt);
    inputYSmoothed_ = Mathf::Lerp(inputYSmoothed_, inputY, rate * dt);

    UpdateSpeedAndHeights(dt);
    if (grounded_) {
        // A false result ends the whole physics step here, before the ground probe and the
        // movement.
        if (!UpdateGroundedStep(t, dt)) return;
    } else {
        UpdateFall(t);
    }
    if (grounded_ || climbing()) UpdateLean(dt);
    UpdateBreath(t);

    // Pressing two directions gives a vector about 1.41 long. With diagonalStrafeAmt at 0.7 it
    // shrinks to about 0.99, so moving diagonally is not faster.
    diagonalFactor_ = std::abs(inputX) > 0.5f && std::abs(inputY) > 0.5f ? diagonalStrafeAmt : 1.0f;
    glm::vec3 local(inputXSmoothed_ * diagonalFactor_, 0.0f, inputYSmoothed_ * diagonalFactor_);
    if (movementDisabled) local = glm::vec3(0.0f);
    // A swimmer moves in the camera's frame, so forward while looking down leads deeper. On land
    // the body's frame keeps the movement level.
    engine::Transform* frame = swimming_ && mainCameraTransform_ ? mainCameraTransform_.get() : transform();
    moveDirection_ = frame->TransformDirection(local);

    // Must run before Walk, which reads the ground contact, the slope angle and the slope
    // direction found here.
    CheckGround(Mathf::Normalized(moveDirection_));
    // While grabbing or releasing neither branch runs, so no force works against the slide done in
    // UpdateClimbing.
    if (climbingState == ClimbingState::None) Walk(t, dt);
    else if (climbingState == ClimbingState::Grabbed) ClimbGrabbed(dt);
    // StartClimbing has to set the flag again for as long as a ladder stays within reach.
    hoverClimbable_ = false;
}

void PlayerMovement::UpdateSpeedAndHeights(float dt)
{
    // Speed is changed at a fixed rate and left alone within 0.1 of the target, so it does not
    // flicker around it. Going from 3 to a sprint speed of 6 takes about 0.2 s; in water, excess
    // speed is lost twice as fast.
    if (swimming_) {
        if (currentSpeed_ > swimSpeed + 0.1f) currentSpeed_ -= 30.0f * dt;
        else if (currentSpeed_ < swimSpeed - 0.1f) currentSpeed_ += 15.0f * dt;
    } else {
        const float target = sprintActive ? sprintSpeed : walkSpeed * walkSpeedFactor_;
        if (currentSpeed_ < target - 0.1f) currentSpeed_ += 15.0f * dt;
        else if (currentSpeed_ > target + 0.1f) currentSpeed_ -= 15.0f * dt;
    }

    // This equals the standing height over 2.24, so taller capsules change height faster: a
    // standing height of 1.12 gives 0.5 and a crouch rate of 2 units per second. Standing up runs
    // at nine tenths of that rate.
    const float k = playerHeightMod_ / 2.24f + 1.0f;
    float height = capsule->height();
    if (swimming_) {
        midPos_ = swimmingCamHeight;
        // Growth toward the swimming height is gradual, but a taller capsule is cut down to it in
        // one step.
        height = std::min(height + dt * k * 4.0f, swimmingCapsuleHeight);
    } else if (crouched) {
        midPos_ = crouchingCamHeight;
        height = std::max(height - dt * k * 4.0f, crouchCapsuleHeight);
    } else {
        midPos_ = standingCamHeight;
        height = std::min(height + dt * k * 0.9f * 4.0f, standingCapsuleHeight);
    }
    if (height != capsule->height()) capsule->SetHeight(height);
    camPos_ = transform()->position() + transform()->up() * midPos_;
}

// Handles a landing before the speeds are worked out, since landing drops the stored air movement.
// wasGrounded_ lets the next UpdateFall note the start of the air time once.
bool PlayerMovement::UpdateGroundedStep(double t, float dt)
{
    wasGrounded_ = true;
    if (falling_) Land(t);
    if (allowSlowWalking && !UpdateSlowWalking()) return false;
    if (allowSprinting) UpdateSprint(t);
    UpdateSpeedFactors(dt);
    return true;
}

// Returns false just for a press while crouched and not slow walking, and the caller then ends the
// physics step. A press while crouched and slow walking switches slow walking off; standing, each
// press toggles it, and switching it on cancels a sprint.
bool PlayerMovement::UpdateSlowWalking()
{
    engine::InputAction* slow = inputManager_->slowInputAction();
    if (!slow || !slow->IsPressed()) return true;
    slow->Reset();
    if (!crouched) {
        slowWalking = !slowWalking;
        if (slowWalking) sprint = false;
        return true;
    }
    if (slowWalking) {
        slowWalking = false;
        return true;
    }
    return false;
}

void PlayerMovement::UpdateSprint(double t)
{
    const bool hasInput = inputY != 0.0f || (!forwardSprintOnly && inputX != 0.0f);
    const bool sprintDown = inputManager_->IsPressed(Names::Sprint) || inputManager_->WasPerformed(Names::Sprint);
    // The threshold follows the time scale: at 0.5 the 0.4 s threshold becomes 0.2 s of game time.
    const double threshold = sprintHoldThreshold_ * engine::Time::timeScale();
    if (hasInput) {
        if (sprintDown) {
            if (!sprintHeld_) {
                sprintPressTime_ = t;
                sprintReleased_ = false;
                sprintHeld_ = true;
                if (sprintEnd - t < threshold) sprint = !sprint;
            }
        } else if (!sprintReleased_) {
            sprintEnd = static_cast<float>(t);
            sprintReleased_ = true;
            sprintHeld_ = false;
            if (t - sprintPressTime_ > threshold) sprint = false;
        }
    } else if (!inputManager_->IsPressed(Names::Sprint)) {
        sprint = false;
    }
    // sprint is the player's wish and sprintActive the actual state that selects sprintSpeed. The
    // wish is dropped here by a dash, swimming, climbing, a lack of forward input when
    // forwardSprintOnly is set, and a jump when jumpCancelsSprint is set. Crouching and losing the
    // ground only hold back the actual state.
    if (dashActive_ || (forwardSprintOnly && inputY <= 0.0f) || (_jumping && jumpCancelsSprint) || swimming_ || climbing()) sprint = false;
    sprintActive = (forwardSprintOnly ? inputY > 0.0f : moving_) && sprint && !crouched && grounded_;
    if (!sprintActive && wasSprintActive_) sprintStopTime = static_cast<float>(t);
    wasSprintActive_ = sprintActive;
}

// Walk multiplies the three factors, so crouching while backing up is slower than either alone.
// The strafe factor applies to purely sideways input, and the crouch factor stays low until the
// camera target is back at standing height.
void PlayerMovement::UpdateSpeedFactors(float dt)
{
    EaseFactor(crouchSpeedFactor_, (crouched && !sprint) || midPos_ < standingCamHeight, crouchSpeedMult, dt);
    EaseFactor(backwardSpeedFactor_, inputY < 0.0f, backwardSpeedPercentage, dt);
    EaseFactor(strafeSpeedFactor_, inputY == 0.0f && inputX != 0.0f, strafeSpeedPercentage, dt);
}

void PlayerMovement::UpdateFall(double t)
{
    if (wasGrounded_) {
        airTime_ = static_cast<float>(t);
        wasGrounded_ = false;
    }
    const float height = transform()->position().y;
    // In the first step of a fall this still uses the level of the previous one; SetFalling then
    // zeroes the distance before the new level is stored.
    if (!swimming_ && !climbing()) fallingDistance_ = fallStartLevel_ - height;
    if (!falling_ && !climbing() && !swimming_ && !inWater_) {
        SetFalling(true);
        // The level is taken where ground contact is lost, not at the top of a jump, so jumping
        // and landing at the same height gives a drop near 0.
        fallStartLevel_ = height;
    }
}

void PlayerMovement::Land(double t)
{
    lastLandTime_ = t;
    airMoveDirection_ = glm::vec3(0.0f);
    const float height = transform()->position().y;
    const float drop = fallStartLevel_ - height;
    // Lower drops land without the camera trigger and the event from here; a jump reports its own
    // landing in UpdateJump.
    if (drop > 2.0f) {
        CameraTrigger("Land");
        engine::Log::Debug("player: land after a fall of {:.2f} m", drop);
        OnLand.Raise();
    }
    // Damage is the drop times the multiplier, cut to a whole number. With a threshold of 5 and a
    // multiplier of 1.5, a fall of 7 gives 10. Landing in water costs nothing, and a multiplier
    // below 1 turns the damage off.
    if (allowFallDamage && height < fallStartLevel_ - fallDamageThreshold && !inWater_ && fallDamageMultiplier >= 1.0f) {
        const int damage = static_cast<int>(drop * fallDamageMultiplier);
        engine::Log::Debug("player: fall damage {} after a fall of {:.2f} m", damage, drop);
        if (OnFallDamage.listenerCount() > 0) OnFallDamage.Raise(damage);
    }
    // A loose body under the feet gets a downward push at the contact point that grows with the
    // player's mass. Kinematic bodies are left out.
    if (engine::Rigidbody* body = groundHitInfo_.rigidbody(); body && !body->isKinematic())
        body->AddForceAtPosition(-kUp * rigidbody_->mass(), groundPoint_, engine::ForceMode::Acceleration);
    SetFalling(false);
}

void PlayerMovement::UpdateBreath(double t)
{
    if (!holdingBreath) {
        drowning = false;
        return;
    }
    const double under = t - diveStartTime;
    // The warning state comes before the breath runs out: with holdBreathDuration at 15, drowning
    // is set after 10 s under water.
    if (under > holdBreathDuration / 1.5f) drowning = true;
    if (under > holdBreathDuration && t > nextDrownDamageTime_) {
        if (debug) engine::Log::Debug("ApplyDamage: {}", drownDamage);
        nextDrownDamageTime_ = t + 1.75;
    }
}

void PlayerMovement::UpdateLean(float dt)
{
    if (!allowLeaning) {
        leanState = false;
        leanAmt = 0.0f;
        return;
    }
    if (leanDistance <= 0.0f) return;
    // Leaning needs a player who is alive, on the ground, not sprinting and barely moving forward
    // or back. Sideways input does not prevent it.
    const bool possible = engine::Time::time() - startTime_ > 0.5 && !player_->dead && !sprint &&
                          std::abs(inputManager_->GetMovementInput().y) < 0.2f && grounded_;
    const bool left = inputManager_->IsPressed(Names::LeanLeft), right = inputManager_->IsPressed(Names::LeanRight);
    float target = 0.0f;
    bool leaning = false;
    // Pressing both lean keys cancels out.
    if (possible && left != right) {
        leanFactor_ = crouched ? crouchLeanAmt : standLeanAmt;
        const glm::vec3 position = transform()->position();
        leanCastStart_ = crouched ? position : position + kUp * groundCheckRadius_;
        leanCastEnd_ = position + kUp * (CapsuleHeight() * 0.5f - groundCheckRadius_);
        const glm::vec3 side = left ? -transform()->right() : transform()->right();
        const float reach = leanDistance * leanFactor_;
        engine::RaycastHit hit;
        // A hit anywhere within the full reach rules the lean out; it is not shortened to fit the
        // gap.
        if (!engine::Physics::CapsuleCast(leanCastStart_, leanCastEnd_, groundCheckRadius_ * (left ? 0.8f : 0.5f), side, hit, reach,
                                          static_cast<std::uint32_t>(groundMask))) {
            target = left ? -reach : reach;
            leaning = true;
        }
    }
    // leanAmt jumps to the target at once and is what Player::leaning reads, while leanPos eases
    // after it. With leanDistance 0.5 and a factor of 0.8, leaning left gives -0.4.
    leanAmt = target;
    leanState = leaning;
    leanPos = Mathf::SmoothDamp(leanPos, target, leanVelocity_, 0.1f, dt);
}

void PlayerMovement::Walk(double t, float dt)
{
    if (capsule) {
        // Standing still, moving and being in the air each have a physics material, swapped only
        // when the wanted one differs.
        auto& wanted = grounded_ ? (glm::length(moveDirection_) > 0.1f ? groundedPhysMaterial : stayPhysMaterial) : flyPhysMaterial;
        if (wanted != capsule->material()) capsule->SetMaterial(wanted);
    }
    // Has to be worked out before moveDirection_ is bent to the slope or replaced by the air
    // movement below.
    stepClear_ = CanStepOver(Mathf::Normalized(moveDirection_));

    if (grounded_) {
        // Without this reset, gravity gathered in the air would still press down after landing.
        if (!_jumping && !swimming_) verticalSpeed_ = 0.0f;
        // Movement is laid along the slope so that the body follows it instead of pushing into it
        // or leaving it. A sprint takes the slope direction at full length, however far the stick
        // is pushed.
        if (!swimming_) moveDirection_ = sprint ? slopeDirection_ : Project(moveDirection_, slopeDirection_);
    } else {
        if (!swimming_ && verticalSpeed_ != gravityMax)
            verticalSpeed_ = std::clamp(verticalSpeed_ + dt * engine::Physics::gravity().y * gravityMultiplier, -gravityMax, gravityMax);
        if (!inWater_) {
            // Input steers the flight directly. Without input the last air movement fades out, so
            // the player does not stop dead in mid-air.
            if (moveDirection_ != glm::vec3(0.0f)) airMoveDirection_ = moveDirection_ * airSpeedMultiplier;
            else airMoveDirection_ = airMoveDirection_ * (1.0f - Mathf::Clamp01(dt * 5.0f));
            moveDirection_ = airMoveDirection_;
        }
    }
    if (belowWater_) verticalSpeed_ = std::abs(verticalSpeed_) > 0.1f ? Mathf::Lerp(verticalSpeed_, 0.0f, dt * 5.0f) : 0.0f;

    slopeSpeedFactor_ = 1.0f;
    // A ledge low enough to step over does not slow the player. Otherwise the curve is read at the
    // share of the limit, about 0.67 for 30 degrees of 45, and a slope too steep to climb gives 0.
    if (grounded_ && !swimming_ && !stepClear_)
        slopeSpeedFactor_ = slopeSpeed.Evaluate(slopeAngle_ / static_cast<float>(slopeLimit)) * (CanMoveToSlope() ? 1.0f : 0.0f);

    if (allowDash && !dashCooling_ && inputManager_->IsPressed(Names::Dash) && grounded_ && !swimming_ && !falling_ && !_jumping &&
        moving_) {
        StopRoutine(dashRoutine_);
        dashRoutine_ = StartRoutine(DashRoutine());
    }

    float s =
        currentSpeed_ * strafeSpeedFactor_ * backwardSpeedFactor_ * crouchSpeedFactor_ * extraSpeedFactor_ * slopeSpeedFactor_ * speedMult;
    if (slowWalking && !sprint && !crouched) s *= slowWalkSpeedMult;
    // Vertical speed is added after the scaling, so crouching or walking backward does not change
    // a jump or a fall.
    moveDirection_ = moveDirection_ * s + kUp * verticalSpeed_;
    moveDirection2D_ = glm::vec3(moveDirection_.x, 0.0f, moveDirection_.z);

    const float limit = static_cast<float>(maxVelocityChange_);
    velocityChange_ = moveDirection_ - velocity_;
    // Only x and z are limited. With a limit of 5, a standing player who wants 8 gains 5 in this
    // step and 3 in the next, while vertical changes go through in full.
    velocityChange_.x = std::clamp(velocityChange_.x, -limit, limit);
    velocityChange_.z = std::clamp(velocityChange_.z, -limit, limit);
    ApplyVelocityChange(velocityChange_);
    if (swimming_) SwimVertical(t, dt);

    if (grounded_) {
        // On ground steeper than the limit the body is pulled down so that it slides off instead
        // of sticking.
        if (Mathf::Angle(groundNormal_, kUp) > static_cast<float>(slopeLimit) && rigidbody_->velocity().y <= 0.0f && !belowWater_)
            rigidbody_->SetVelocity(rigidbody_->velocity() + transform()->up() * (engine::Physics::gravity().y * dt * 30.0f));
        engine::Rigidbody* ground = groundHitInfo_.rigidbody();
        // Ground such as a MovingPlatform carries the player: its velocity at the contact point is
        // added on top of the player's own.
        if (!swimming_ && !_jumping && ground && ground->isKinematic())
            rigidbody_->SetVelocity(rigidbody_->velocity() + GameUtils::PointVelocity(ground, groundPoint_));
    }
    if (dashActive_) DashOverride(s);
}

void PlayerMovement::SwimVertical(double t, float dt)
{
    if (t < waterEnterTime_ + 0.2) {
        engine::RaycastHit hit;
        const bool blocked = engine::Physics::CapsuleCast(playerMiddlePos_, playerTopPos_, groundCheckRadius_ * 0.9f, -transform()->up(),
                                                          hit, crouchCapsuleCastHeight, static_cast<std::uint32_t>(groundMask));
        // In the first 0.2 s in water the keys do not steer. The push below is then applied only
        // if a landing came less than 0.3 s ago and nothing in groundMask lies close beneath.
        if (!(t < lastLandTime_ + 0.3) || blocked) return;
    } else {
        // Vertical speed changes by 4 units per second each second, so reaching the full rise of 3
        // from rest takes 0.75 s. Without keys, a diver sinks slowly at 0.1.
        const float r = 4.0f * dt;
        if (inputManager_->IsPressed(Names::Jump)) {
            if (belowWater_) {
                swimVerticalSpeed_ = Mathf::MoveTowards(swimVerticalSpeed_, 3.0f, r);
                // Rising with the jump key held bars a jump out of the water. The key must be let
                // go at the surface first, so the press that brought the player up does not launch
                // them as well.
                if (holdingBreath) canWaterJump = false;
            } else {
                swimVerticalSpeed_ = 0.0f;
            }
        } else if (inputManager_->IsPressed(Names::Crouch)) {
            swimVerticalSpeed_ = Mathf::MoveTowards(swimVerticalSpeed_, -3.0f, r);
            if (!belowWater_) canWaterJump = true;
        } else if (!belowWater_) {
            swimVerticalSpeed_ = 0.0f;
            canWaterJump = true;
        } else {
            swimVerticalSpeed_ = Mathf::MoveTowards(swimVerticalSpeed_, -0.1f, r);
        }
        if (!moving_) {
            FadeOutSwimmingLoop();
        } else if (swimmingAudioSource) {
            if (!swimmingAudioSource->isPlaying()) swimmingAudioSource->Play();
            swimmingAudioSource->UnPause();
            GameUtils::FadeAudio(this, swimmingAudioSource.get(), 1.0f, 0.25f);
        }
    }
    ApplyVelocityChange(kUp * swimVerticalSpeed_);
}

void PlayerMovement::DashOverride(float s)
{
    // The dash follows the current movement and so can be steered; the direction stored at its
    // start is used when there is hardly any movement. The horizontal limit of Walk is not applied
    // here.
    glm::vec3 direction = GameUtils::IsNearlyZero(moveDirection_) ? dashDirection_ : Mathf::Normalized(moveDirection_);
    moveDirection_ = direction * (s + currentDashSpeed_) + kUp * verticalSpeed_;
    velocityChange_ = moveDirection_ - velocity_;
    ApplyVelocityChange(velocityChange_);
}

// The dash adds speed until dashActiveTime, while the curve runs over the whole of dashTime.
// dashCooling_ stays set from the start until dashCooldown after the end, so with 0.3 and 1 s,
// dashes start at least 1.3 s apart.
engine::Routine PlayerMovement::DashRoutine()
{
    sprint = false;
    slowWalking = false;
    dashActive_ = true;
    dashCooling_ = true;
    dashDirection_ = Mathf::Normalized(moveDirection_);
    co_await engine::Wait::EndOfFrame();
    engine::AudioSource* effects = player_ ? player_->effectsAudioSource.get() : nullptr;
    if (auto clip = GameUtils::PickRandom(dashSounds); clip && effects) effects->PlayOneShot(clip, dashSoundVolume);
    float elapsed = 0.0f;
    const float duration = dashTime;
    // A dashTime of 0 skips the loop, and with it the division by the duration.
    while (elapsed < duration) {
        currentDashSpeed_ = dashSpeed * dashSpeedCurve.Evaluate(elapsed / duration);
        elapsed += engine::Time::deltaTime();
        if (elapsed > dashActiveTime) dashActive_ = false;
        co_await engine::Wait::Frame();
    }
    currentDashSpeed_ = 0.0f;
    dashActive_ = false;
    co_await engine::Wait::Seconds(dashCooldown);
    dashCooling_ = false;
}

// ---- ground and slope probes ---------------------------------------------------------

void PlayerMovement::CheckGround(glm::vec3 direction)
{
    const float r = CapsuleRadius();
    slopeAngle_ = 0.0f;
    grounded_ = false;
    // Under water the player counts as off the ground, even when touching the bottom.
    if (belowWater_) return;
    engine::RaycastHit hit;
    const glm::vec3 origin = playerBottomPos_ + kUp * (r + 0.2f);
    // The sphere starts 0.2 above the feet, so the cast reaches 0.55 below them in normal walking,
    // which keeps contact on stairs and downhill. In a jump or fall it reaches just 0.1, so that
    // the player is not caught by the ground too early.
    if (!engine::Physics::SphereCast(origin, r, -transform()->up(), hit, _jumping || falling_ ? 0.3f : 0.75f,
                                     static_cast<std::uint32_t>(groundMask), kNoTriggers))
        return;
    grounded_ = true;
    groundHitInfo_ = hit;
    groundNormal_ = hit.normal;
    groundPoint_ = hit.point;
    const double now = engine::Time::time();
    // Saved about once a second for Player::ReturnToLastGroundPosition, as a point on the ground
    // rather than the body's position.
    if (nextGroundSaveTime_ < now) {
        lastOnGroundPosition_ = groundPoint_;
        nextGroundSaveTime_ = now + 1.0;
    }
    UpdateSlope(direction);
    // Closes a small gap to the ground by pulling the body down. It is left out while the body
    // moves up, so a jump is not held back.
    if (playerBottomPos_.y - hit.point.y > 0.01f && rigidbody_->velocity().y <= 0.01f && !belowWater_ && !climbing())
        ApplyVelocityChange(transform()->up() * (engine::Physics::gravity().y * engine::Time::deltaTime() * 30.0f));
}

void PlayerMovement::UpdateSlope(glm::vec3 direction)
{
    const bool hasDirection = direction != glm::vec3(0.0f);
    slopeDirection_ = hasDirection ? Mathf::Normalized(GetMoveDir(direction)) : glm::vec3(0.0f);
    const float a = Mathf::Angle(slopeDirection_, transform()->up());
    // The angle is signed: moving up a 30 degree slope is 60 degrees from up and gives 30, moving
    // down it gives -30. Downhill movement therefore stays under slopeLimit.
    slopeAngle_ = hasDirection ? 90.0f - a : a;
}

glm::vec3 PlayerMovement::GetMoveDir(glm::vec3 direction)
{
    const float r = CapsuleRadius();
    glm::vec3 n = groundNormal_;
    engine::RaycastHit hit;
    const float lift = 2.0f * r + 0.2f;
    // A sphere twice as wide as the capsule reads the ground normal, which makes small bumps
    // matter less. If it hits a loose body, the direction is returned unchanged.
    if (engine::Physics::SphereCast(playerBottomPos_ + kUp * lift, 2.0f * r, -transform()->up(), hit, lift + 0.5f,
                                    static_cast<std::uint32_t>(groundMask), kNoTriggers)) {
        if (engine::Rigidbody* body = hit.rigidbody(); body && !body->isKinematic()) return direction;
        n = hit.normal;
    }
    if (Mathf::Angle(n, kUp) > 89.0f) return direction + n;
    // The two cross products remove the part of the direction that points into the ground. On flat
    // ground a level direction comes out unchanged; on a slope it tilts along it.
    glm::vec3 side = Mathf::Normalized(glm::cross(direction, n));
    return Mathf::Normalized(glm::cross(n, side));
}

bool PlayerMovement::CanMoveToSlope()
{
    if (swimming_) return true;
    // Going level or downhill is allowed however steep the ground is; the tests below concern
    // uphill movement.
    if (slopeDirection_ != glm::vec3(0.0f) && slopeDirection_.y <= 0.0f) return true;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(groundPoint_ + kUp * 0.1f, -kUp, hit, 0.2f, static_cast<std::uint32_t>(groundMask), kNoTriggers))
        return true;
    if (hit.point.y < playerBottomPos_.y) return true;
    return Mathf::Angle(hit.normal, kUp) < static_cast<float>(slopeLimit);
}

bool PlayerMovement::CanStepOver(glm::vec3 direction)
{
    if (swimming_) return true;
    if (!grounded_) return false;
    const float r = CapsuleRadius();
    const glm::vec3 u = Mathf::Normalized(direction);
    // Looks for a clear way at step height and then for walkable ground below its far end. With
    // radius 0.5 and maxStepHeight 0.3 the sphere travels 0.8 above the feet and the ray reaches
    // 0.8 below them. Finding no ground there also counts as clear.
    const float reach = r + r * stepHeightRadius;
    const glm::vec3 origin = playerBottomPos_ - u * 0.1f + kUp * (r + maxStepHeight);
    const auto mask = static_cast<std::uint32_t>(groundMask);
    engine::RaycastHit hit;
    if (engine::Physics::SphereCast(origin, r, u, hit, reach, mask, kNoTriggers)) return false;
    if (!engine::Physics::Raycast(origin + u * reach, -kUp, hit, 2.0f * (origin.y - playerBottomPos_.y), mask, kNoTriggers)) return true;
    return Mathf::Angle(hit.normal, kUp) < static_cast<float>(slopeLimit);
}

// ---- climbing ------------------------------------------------------------------------

void PlayerMovement::StartClimbing(Extras::Ladder* ladder)
{
    if (!ladder->centerPoint) return;
    glm::vec3 toCenter = ladder->centerPoint->position() - transform()->position();
    // Height is ignored, so the angle says how directly the player faces the ladder, whether from
    // above or below.
    toCenter.y = 0.0f;
    const float angle = Mathf::Angle(transform()->forward(), Mathf::Normalized(toCenter));
    if (angle >= angleToClimb) return;
    if (climbOnInteract) {
        // Set before the key is tested, so the ladder shows as climbable while the player has yet
        // to press.
        hoverClimbable_ = true;
        if (!inputManager_->IsPressed(Names::Interact)) return;
    }
    Climb(ladder);
}

void PlayerMovement::Climb(Extras::Ladder* ladder)
{
    if (climbingState != ClimbingState::None || !ladder) return;
    engine::Transform* end = ladder->GetClosestPointByPosition(playerBottomPos_);
    if (!end) {
        engine::Log::Warning("ladder '{}' has no top or bottom point to climb to", ladder->name());
        return;
    }
    grabTimer_ = 0.0f;
    currentLadder_ = ladder;
    climbingState = ClimbingState::Grabbing;
    const glm::vec3 ladderUp = ladder->transform()->up();
    // The grab point is moved 0.4 along the ladder, away from the nearest end. ClimbGrabbed lets
    // go within 0.2 of an end, so without the shift the player would be released right after
    // grabbing.
    const glm::vec3 offset = end == ladder->topPoint.get() ? -ladderUp : ladderUp;
    grabStartPosition_ = transform()->position();
    const glm::vec3 p = ladder->ClosestPointOnPath(playerBottomPos_, pathPosition_);
    // The path point is for the feet, while the slide moves the transform, so half the capsule
    // height is added.
    grabTargetPosition_ = p + offset * 0.4f + transform()->up() * (CapsuleHeight() * 0.5f);
    SmoothLook* look = player_->smoothLook.get();
    grabStartRotation_ = look ? look->transform()->rotation() : transform()->rotation();
    grabTargetRotation_ = end->rotation();

    // Gravity stays off during the climb; FinishClimbing restores it together with the look
    // settings changed below.
    rigidbody_->SetUseGravity(false);
    if (look && clampClimbingCameraRotate) look->SetMaxXAngle(clampClimbingCameraAngle);
    if (look && rotateClibbingCamera) look->SetEnabled(false);
    _jumping = false;
    SetFalling(false);
    sprintActive = false;
    sprint = false;
    SetSwimming(false);
    if (GameUtils::IsAnimatorParameter(player_->cameraAnimator.get(), "Climb")) player_->cameraAnimator->SetTrigger("Climb");
    if (climbingAudioSource && ladder->climbSound) {
        climbingAudioSource->SetVolume(1.0f);
        climbingAudioSource->PlayOneShot(ladder->climbSound, engine::Random::Range(0.5f, 1.0f));
    }
    Stop();
}

void PlayerMovement::StopClimbing()
{
    // A slide in progress is not interrupted; UpdateClimbing carries it to its end.
    if (climbingState != ClimbingState::Grabbed) return;
    climbingState = ClimbingState::None;
    FinishClimbing();
}

void PlayerMovement::UpdateClimbing()
{
    grabTimer_ += engine::Time::deltaTime();
    SmoothLook* look = player_->smoothLook.get();
    if (climbingState == ClimbingState::Grabbing) {
        if (grabTimer_ >= grabbingTime) {
            rigidbody_->SetIsKinematic(false);
            if (rotateClibbingCamera) {
                player_->Rotate(grabTargetRotation_);
                if (look) look->SetEnabled(true);
            }
            grabTimer_ = 0.0f;
            climbingState = ClimbingState::Grabbed;
            if (climbingAudioSource && currentLadder_ && currentLadder_->climbingSound) {
                climbingAudioSource->SetClip(currentLadder_->climbingSound);
                climbingAudioSource->SetLoop(true);
                // The loop is started, paused and silenced in advance, so that ClimbGrabbed only
                // has to resume it and raise the volume when the player moves.
                climbingAudioSource->Play();
                climbingAudioSource->Pause();
                climbVolumeTarget_ = 0.0f;
                climbingAudioSource->SetVolume(0.0f);
            }
            return;
        }
        if (rotateClibbingCamera && look)
            look->transform()->SetRotation(Mathf::Lerp(grabStartRotation_, grabTargetRotation_, grabTimer_ / grabbingTime));
        Slide();
        return;
    }
    if (grabTimer_ >= grabbingTime) {
        rigidbody_->SetIsKinematic(false);
        grabTimer_ = 0.0f;
        climbingState = ClimbingState::None;
        FinishClimbing();
        return;
    }
    Slide();
}

void PlayerMovement::Slide()
{
    // The share of the slide done so far: 0.2 s of a 0.5 s grab gives 0.4. A zero time counts as
    // complete instead of dividing by zero.
    const float f = grabbingTime > 0.0f ? Mathf::Clamp01(grabTimer_ / grabbingTime) : 1.0f;
    transform()->SetPosition(grabStartPosition_ + (grabTargetPosition_ - grabStartPosition_) * f);
}

void PlayerMovement::ClimbGrabbed(float dt)
{
    Extras::Ladder* ladder = currentLadder_.get();
    engine::Transform* end = ladder ? ladder->GetClosestPointByPosition(playerBottomPos_) : nullptr;
    // A ladder that is gone or has no end point drops the player at once.
    if (!end) {
        climbingState = ClimbingState::None;
        FinishClimbing();
        return;
    }
    const glm::vec3 p = ladder->ClosestPointOnPath(playerBottomPos_, pathPosition_);
    const glm::vec3 q = ladder->ClosestPointOnPath(end->position(), endPathPosition_);
    if (glm::distance(p, q) > 0.2f) {
        // The climbing speed is per second, so the climb does not depend on the physics step length.
        rigidbody_->SetVelocity(ladder->transform()->up() * (inputY * climbingSpeed));
        if (climbingAudioSource && ladder->climbingSound) {
            climbVolumeTarget_ = GameUtils::IsNearlyZero(inputY) ? 0.0f : 1.0f;
            climbingAudioSource->SetVolume(Mathf::Lerp(climbingAudioSource->volume(), climbVolumeTarget_, dt * 10.0f));
            if (GameUtils::IsNearlyZero(climbingAudioSource->volume())) climbingAudioSource->Pause();
            else climbingAudioSource->UnPause();
        }
        return;
    }
    // Near either end the climb turns into a slide that puts the feet on that end point;
    // UpdateClimbing then finishes it.
    grabTimer_ = 0.0f;
    climbingState = ClimbingState::Releasing;
    grabStartPosition_ = transform()->position();
    grabTargetPosition_ = end->position() + transform()->up() * (CapsuleHeight() * 0.5f);
}

// The common way out of a climb. Callers set climbingState to None first, and this restores
// gravity and the look and fades out the climbing sound.
void PlayerMovement::FinishClimbing()
{
    rigidbody_->SetUseGravity(true);
    SmoothLook* look = player_->smoothLook.get();
    if (look && clampClimbingCameraRotate) look->SetMaxXAngle(look->maxXAngleDef());
    if (look && rotateClibbingCamera) look->SetEnabled(true);
    if (climbingAudioSource && currentLadder_ && currentLadder_->climbingSound) {
        engine::Ref<engine::AudioSource> source = climbingAudioSource;
        GameUtils::FadeAudio(this, source.get(), 0.0f, 0.5f, [source] {
            if (source) source->Stop();
        });
    }
}

// ---- triggers ------------------------------------------------------------------------

void PlayerMovement::OnTriggerEnter(engine::Collider* other)
{
    if (!other || !Ready()) return;
    engine::GameObject* object = other->gameObject();
    if (allowClimbing && !climbing() && !climbOnInteract && object->CompareTag("Climbable")) {
        if (auto* ladder = object->GetComponent<Extras::Ladder>()) StartClimbing(ladder);
        return;
    }
    if (!GameUtils::IsOnLayer(object, 4)) return;
    // Volumes can overlap, so all of them are remembered; OnTriggerExit needs the rest of the list
    // when one is left.
    if (std::find(waterColliders_.begin(), waterColliders_.end(), other) == waterColliders_.end()) waterColliders_.push_back(other);
    // The splash has to be decided before SetInWater, which ends the fall and resets its distance.
    if (falling_ && fallingDistance_ > 1.0f && !inWater_) PlayAt(fallInWaterSounds, transform()->position());
    waterEnterTime_ = engine::Time::time();
    waterCollider_ = other;
    SetInWater(true);
    SetFalling(false);
}

void PlayerMovement::OnTriggerStay(engine::Collider* other)
{
    if (!other || !Ready() || !Player::canControl() || !other->gameObject()->CompareTag("Climbable")) return;
    if (climbing()) {
        // Interact or jump lets go of the ladder. The latch set here keeps the same press from
        // grabbing it again on the next call.
        if (climbingState == ClimbingState::Grabbed && !climbInteract &&
            (inputManager_->IsPressed(Names::Interact) || inputManager_->IsPressed(Names::Jump))) {
            climbInteract = true;
            climbingState = ClimbingState::None;
            FinishClimbing();
        }
        return;
    }
    if (climbOnInteract && !climbInteract)
        if (auto* ladder = other->gameObject()->GetComponent<Extras::Ladder>()) StartClimbing(ladder);
}

void PlayerMovement::OnTriggerExit(engine::Collider* other)
{
    if (!other || !Ready() || !GameUtils::IsOnLayer(other->gameObject(), 4)) return;
    // References to volumes that no longer exist are removed too, so they cannot keep the player
    // in water.
    std::erase_if(waterColliders_, [other](const engine::Ref<engine::Collider>& c) { return c == other || !c; });
    // Leaving a volume other than the current one changes nothing while the current one still
    // exists. Leaving the current one moves on to another that is still overlapped, and the water
    // state ends only when none is left.
    if (!(waterCollider_ == other) && waterCollider_) return;
    if (!waterColliders_.empty()) {
        waterCollider_ = waterColliders_.front();
        return;
    }
    swimTimeStarted_ = false;
    SetInWater(false);
    SetSwimming(false);
    SetBelowWater(false);
    canWaterJump = true;
    holdingBreath = false;
    if (underwaterAudioSource) underwaterAudioSource->Pause();
}

// ---- registration ----------------------------------------------------------------------

void PlayerMovement::Register()
{
    engine::TypeRegistry::Enum<SprintMode>({{"Hold", 0}, {"Toggle", 1}, {"Both", 2}});
    engine::TypeRegistry::Enum<ClimbingState>({{"None", 0}, {"Grabbing", 1}, {"Grabbed", 2}, {"Releasing", 3}});
    using M = PlayerMovement;
    engine::TypeRegistry::Component<M>("Trekkor::PlayerMovement")
        .Field("canMove", &M::canMove)
        .Field("debug", &M::debug)
        .Field("capsule", &M::capsule)
        .Field("groundMask", &M::groundMask)
        .Field("inputLerpSpeed", &M::inputLerpSpeed)
        .Field("groundedPhysMaterial", &M::groundedPhysMaterial)
        .Field("stayPhysMaterial", &M::stayPhysMaterial)
        .Field("flyPhysMaterial", &M::flyPhysMaterial)
        .Field("gravityMultiplier", &M::gravityMultiplier)
        .Field("gravityMax", &M::gravityMax)
        .Field("airSpeedMultiplier", &M::airSpeedMultiplier)
        .Field("walkSpeed", &M::walkSpeed)
        .Field("diagonalStrafeAmt", &M::diagonalStrafeAmt)
        .Field("backwardSpeedPercentage", &M::backwardSpeedPercentage)
        .Field("strafeSpeedPercentage", &M::strafeSpeedPercentage)
        .Field("slopeLimit", &M::slopeLimit)
        .Field("slopeSpeed", &M::slopeSpeed)
        .Field("maxStepHeight", &M::maxStepHeight)
        .Field("stepHeightRadius", &M::stepHeightRadius)
        .Field("standingCamHeight", &M::standingCamHeight)
        .Field("standingCapsuleHeight", &M::standingCapsuleHeight)
        .Field("movementDisabled", &M::movementDisabled)
        .Field("allowCrouch", &M::allowCrouch)
        .Field("crouchSpeedMult", &M::crouchSpeedMult)
        .Field("crouchCooldown", &M::crouchCooldown)
        .Field("crouchingCamHeight", &M::crouchingCamHeight)
        .Field("crouchCapsuleHeight", &M::crouchCapsuleHeight)
        .Field("crouchCapsuleCastHeight", &M::crouchCapsuleCastHeight)
        .Field("allowJumping", &M::allowJumping)
        .Field("jumpSpeed", &M::jumpSpeed)
        .Field("jumpCancelsSprint", &M::jumpCancelsSprint)
        .Field("antiBunnyHopFactor", &M::antiBunnyHopFactor)
        .Field("allowSprinting", &M::allowSprinting)
        .Field("sprintSpeed", &M::sprintSpeed)
        .Field("sprintMode", &M::sprintMode)
        .Field("forwardSprintOnly", &M::forwardSprintOnly)
        .Field("allowDash", &M::allowDash)
        .Field("dashSpeed", &M::dashSpeed)
        .Field("dashSpeedCurve", &M::dashSpeedCurve)
        .Field("dashTime", &M::dashTime)
        .Field("dashActiveTime", &M::dashActiveTime)
        .Field("dashCooldown", &M::dashCooldown)
        .Field("dashSounds", &M::dashSounds)
        .Field("dashSoundVolume", &M::dashSoundVolume)
        .Field("allowSlowWalking", &M::allowSlowWalking)
        .Field("slowWalkSpeedMult", &M::slowWalkSpeedMult)
        .Field("swimSpeed", &M::swimSpeed)
        .Field("holdBreathDuration", &M::holdBreathDuration)
        .Field("drownDamage", &M::drownDamage)
        .Field("swimmingCamHeight", &M::swimmingCamHeight)
        .Field("swimmingCapsuleHeight", &M::swimmingCapsuleHeight)
        .Field("underwaterAudioSource", &M::underwaterAudioSource)
        .Field("swimmingAudioSource", &M::swimmingAudioSource)
        .Field("swimOnSurfaceSound", &M::swimOnSurfaceSound)
        .Field("swimUnderSurfaceSound", &M::swimUnderSurfaceSound)
        .Field("fallInWaterSounds", &M::fallInWaterSounds)
        .Field("fallInDeepWaterSound", &M::fallInDeepWaterSound)
        .Field("divingInSounds", &M::divingInSounds)
        .Field("divingOutSounds", &M::divingOutSounds)
        .Field("allowLeaning", &M::allowLeaning)
        .Field("leanDistance", &M::leanDistance)
        .Field("standLeanAmt", &M::standLeanAmt)
        .Field("crouchLeanAmt", &M::crouchLeanAmt)
        .Field("rotationLeanAmt", &M::rotationLeanAmt)
        .Field("allowClimbing", &M::allowClimbing)
        .Field("climbingSpeed", &M::climbingSpeed)
        .Field("angleToClimb", &M::angleToClimb)
        .Field("grabbingTime", &M::grabbingTime)
        .Field("clampClimbingCameraRotate", &M::clampClimbingCameraRotate)
        .Field("clampClimbingCameraAngle", &M::clampClimbingCameraAngle)
        .Field("rotateClibbingCamera", &M::rotateClibbingCamera)
        .Field("climbOnInteract", &M::climbOnInteract)
        .Field("climbingAudioSource", &M::climbingAudioSource)
        .Field("allowFallDamage", &M::allowFallDamage)
        .Field("fallDamageThreshold", &M::fallDamageThreshold)
        .Field("fallDamageMultiplier", &M::fallDamageMultiplier)
        .Method("Stop", &M::Stop)
        .Method("StopClimbing", &M::StopClimbing);
}

} // namespace Trekkor

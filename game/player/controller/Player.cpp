/*
 * Ties the parts of the first-person player together and holds the state shared by the whole game:
 * the current instance and a counted control lock. Start locks control, announces the player and
 * half a second later unlocks it with a teleport on the spot. After that, each frame first rescues
 * a player who has dropped too low and then looks for something to interact with in front of the
 * camera. Teleports go through one method, which also clears the fall, the velocity and the
 * smoothing.
 */
#include "game/player/controller/Player.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/player/controller/CameraBobAnims.h"
#include "game/player/controller/CameraControl.h"
#include "game/player/controller/CameraRootAnimations.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/InteractReceiver.h"
#include "game/player/controller/PlayerFootsteps.h"
#include "game/player/controller/PlayerMovement.h"
#include "game/player/controller/SmoothLook.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Trekkor {

using engine::Mathf;

// Locks nest: two calls with false need two with true before control returns, and releasing at
// zero stays at zero. With force the count is set outright, to 1 or 0, whatever was open before.
void Player::SetControl(bool value, bool force)
{
    if (value) controlLockCount_ = force ? 0 : std::max(controlLockCount_ - 1, 0);
    else controlLockCount_ = force ? 1 : controlLockCount_ + 1;
    canControl_ = controlLockCount_ == 0;
    // The body is stopped whenever a lock remains, so going from two locks to one stops it again.
    if (controlLockCount_ == 0 || !instance_) return;
    if (instance_->controller) instance_->controller->Stop();
    if (instance_->rigidbody_) instance_->rigidbody_->Sleep();
    if (instance_->cameraBobAnims) instance_->cameraBobAnims->PlayIdleAnim();
}

float Player::leaning() const
{
    // leanAmt is the signed reach, leanDistance times the lean factor, so the division gives back
    // the factor with the sign of the side. A zero distance would divide by zero.
    if (!controller || controller->leanDistance == 0.0f) return 0.0f;
    return controller->leanAmt / controller->leanDistance;
}

void Player::SetSmoothing(bool on)
{
    if (cameraControl) cameraControl->SetSmoothing(on);
    if (smoothLook) smoothLook->smooth = on;
}

void Player::Teleport(glm::vec3 position, std::optional<glm::quat> rotation)
{
    // Smoothing stays off for a second so that the view does not glide across the jump in
    // position. Clearing the fall keeps the next grounded step from landing with a drop measured
    // from the old height.
    SetSmoothing(false);
    if (controller) controller->SetFalling(false);
    transform()->SetPosition(position);
    // The body arrives at rest, not still falling at the speed it left with.
    if (rigidbody_) rigidbody_->SetVelocity(glm::vec3(0.0f));
    if (controller) controller->Stop();
    engine::Physics::SyncTransforms();
    if (rotation) Rotate(*rotation);
    Utils::GameUtils::DelayedCall(this, 1.0f, [self = engine::Ref<Player>(this)] {
        if (self) self->SetSmoothing(true);
    });
}

void Player::Rotate(glm::quat rotation)
{
    // Pitch and roll are dropped to keep the body upright. The look must get the same facing,
    // because PlayerMovement copies the look's yaw back onto the body and would undo the turn.
    const float yaw = Mathf::ToEuler(rotation).y;
    const glm::quat facing = Mathf::FromEuler({0.0f, yaw, 0.0f});
    transform()->SetRotation(facing);
    if (smoothLook) smoothLook->ResetTo(facing);
}

void Player::ReturnToLastGroundPosition()
{
    if (!controller) return;
    glm::vec3 point = controller->lastOnGroundPosition();
    engine::NavMeshHit hit;
    if (engine::NavMesh::hasData() && engine::NavMesh::SamplePosition(point, hit, 3.0f)) point = hit.position;
    // The saved point is a contact point on the ground, not a body position, so the body is raised
    // by the camera height plus 0.5 and drops the rest.
    Teleport(point + glm::vec3(0.0f, controller->standingCamHeight + 0.5f, 0.0f));
}

void Player::OnCreate()
{
    rigidbody_ = GetComponent<engine::Rigidbody>();
    capsule_ = GetComponent<engine::CapsuleCollider>();
    inputManager_ = InputManager::instance();
}

void Player::OnStart()
{
    // The instance must be set first, since SetControl stops the body through it. Listeners of the
    // event below find instance() set while inited() is still false.
    instance_ = this;
    SetControl(false, true);
    onPlayerInited_.Raise();
    if (cameraBobAnims) cameraBobAnims->PlayIdleAnim();
    if (cameraControl) {
        cameraControl->RemoveEffectFilter();
        cameraControl->SetEnabled(true);
    }
    if (controller) {
        controller->speedMult = 1.0f;
        controller->allowCrouch = true;
    }
    if (audioSources && cameraRoot) audioSources->SetParent(cameraRoot->transform(), true);
    inited_ = true;
    // The forced release drops every lock opened during the half second. The teleport to the
    // current place clears any fall gathered meanwhile and lines the look up with the body.
    Utils::GameUtils::DelayedCall(this, 0.5f, [self = engine::Ref<Player>(this)] {
        if (!self) return;
        SetControl(true, true);
        self->Teleport(self->transform()->position(), self->transform()->rotation());
    });
}

void Player::OnUpdate()
{
    const float height = transform()->position().y;
    // A fall that leaves the world never lands; the player is brought back instead of lost.
    if (controller && controller->falling() && height < deadlyHeight) {
        if (canControl_) ReturnToLastGroundPosition();
        return;
    }
    if (!canControl_) return;
    if (height < returnToGroundAltitude) ReturnToLastGroundPosition();
    ProbeInteraction();
}

// Tries an exact ray first and falls back to a thicker sphere cast, so that small objects need no
// perfect aim. The ray alone decides when it hits something tagged "Interactable".
void Player::ProbeInteraction()
{
    if (!playerCamera) return;
    engine::Transform* camera = playerCamera->transform();
    const glm::vec3 origin = camera->position();
    const glm::vec3 direction = Mathf::Normalized(camera->forward());
    const auto mask = static_cast<std::uint32_t>(interactLayerMask);
    constexpr auto kNoTriggers = engine::QueryTriggerInteraction::Ignore;

    engine::GameObject* target = nullptr;
    engine::RaycastHit ray;
    const bool rayHit = engine::Physics::Raycast(origin, direction, ray, interactDistance, mask, kNoTriggers);
    if (rayHit && ray.gameObject() && ray.gameObject()->CompareTag("Interactable")) {
        target = ray.gameObject();
    } else {
        engine::RaycastHit sphere;
        if (engine::Physics::SphereCast(origin, interactCastRadius, direction, sphere, interactDistance, mask, kNoTriggers)) {
            float along = 0.0f;
            // When the ray hit something else, the search centre stays on the segment up to that
            // hit, so it does not slide past the obstacle. Without a ray hit the sphere contact is
            // projected onto the view line. The interactable whose surface is nearest the centre
            // wins.
            const glm::vec3 centre = rayHit ? Utils::GameUtils::ClosestPointOnSegment(sphere.point, origin, ray.point, along)
                                            : Utils::GameUtils::ProjectPointOnLine(sphere.point, origin, direction);
            float best = std::numeric_limits<float>::infinity();
            for (engine::Collider* c : engine::Physics::OverlapSphere(centre, interactCastRadius, mask, kNoTriggers)) {
                if (!c->gameObject()->CompareTag("Interactable")) continue;
                const float d = glm::distance(centre, c->ClosestPoint(centre));
                if (d < best) {
                    best = d;
                    target = c->gameObject();
                }
            }
        }
    }
    if (!target) return;
    auto* receiver = target->GetComponent<Extras::InteractReceiver>();
    if (!receiver || !receiver->isActiveAndEnabled()) return;
    // The request goes out when the key is released; in the other frames the same target gets a
    // hover request.
    if (inputManager_ && inputManager_->WasReleased(InputManager::ActionNames::Interact)) receiver->InteractRequest();
    else receiver->HoverRequest();
}

void Player::OnDestroyed()
{
    // A newer player may already have taken over the shared state, and then it must not be
    // cleared.
    if (!(instance_ == this)) return;
    onPlayerInited_.Clear();
    instance_.Reset();
    inited_ = false;
}

void Player::Register()
{
    engine::TypeRegistry::Component<Player>("Trekkor::Player")
        .Field("interactLayerMask", &Player::interactLayerMask)
        .Field("interactDistance", &Player::interactDistance)
        .Field("interactCastRadius", &Player::interactCastRadius)
        .Field("weaponRoot", &Player::weaponRoot)
        .Field("cameraRoot", &Player::cameraRoot)
        .Field("audioSources", &Player::audioSources)
        .Field("cameraAnimator", &Player::cameraAnimator)
        .Field("playerCamera", &Player::playerCamera)
        .Field("controller", &Player::controller)
        .Field("cameraBobAnims", &Player::cameraBobAnims)
        .Field("smoothLook", &Player::smoothLook)
        .Field("cameraRootAnimations", &Player::cameraRootAnimations)
        .Field("cameraControl", &Player::cameraControl)
        .Field("footsteps", &Player::footsteps)
        .Field("deadlyHeight", &Player::deadlyHeight)
        .Field("effectsAudioSource", &Player::effectsAudioSource)
        .Field("returnToGroundAltitude", &Player::returnToGroundAltitude)
        .Field("dead", &Player::dead)
        .Method("ReturnToLastGroundPosition", &Player::ReturnToLastGroundPosition);
}

} // namespace Trekkor

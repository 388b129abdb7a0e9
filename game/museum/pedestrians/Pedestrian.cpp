/*
 * Moves a pooled walker along a chain of waypoints. SetTarget hands the agent a destination,
 * OnTriggerEnter notices the arrival, and Reach asks the waypoint for the next target, at once or
 * after a stop. OnUpdate turns the body, and GroundRoutine corrects its height alongside. The same
 * object is used again after pooling, so DestroyPedestrian has to put the walking state back
 * before it returns the object.
 */
#include "game/museum/pedestrians/Pedestrian.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tween.h"
#include "game/core/utility/ObjectPoolManager.h"
#include "game/museum/pedestrians/PedestrianSystemManager.h"
#include "game/museum/pedestrians/Waypoint.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace PedestrianSystem {

namespace {
const std::string kMoveState = "MoveState";
}

void Pedestrian::OnCreate()
{
    agent_ = gameObject()->GetComponent<engine::NavMeshAgent>();
    animator_ = gameObject()->GetComponent<engine::Animator>();
}

void Pedestrian::OnEnable()
{
    // Before the first start OnStart does this work; without the check the ground routine would
    // run twice.
    if (!started_) return;
    if (feetPos) StartRoutine(GroundRoutine());
    SetMoveAnim(moving);
}

void Pedestrian::OnStart()
{
    // The upper bound is exclusive, so this gives 0 (WALK) or 1 (RUN). It comes before
    // SetMoveAnim, which reads the type, and the choice lasts through later trips to the pool.
    if (_randomMovementType) movementType = static_cast<MovementType>(engine::Random::Range(0, 2));
    started_ = true;
    if (feetPos) StartRoutine(GroundRoutine());
    SetMoveAnim(moving);
}

void Pedestrian::SetMoveAnim(bool walking)
{
    if (animator_) animator_->SetInteger(kMoveState, walking ? (movementType == MovementType::RUN ? 2 : 1) : 0);
}

void Pedestrian::SetTarget(engine::Transform* waypoint)
{
    // Stored even when the agent cannot be used, because turning and arrival both go by this
    // field.
    target = waypoint;
    if (!agent_ || !agent_->isActiveAndEnabled()) return;
    agent_->speed = Speed();
    agent_->SetStopped(false);
    if (waypoint) {
        // The pool or a stop's tween may have moved the transform, so the agent is put there
        // before its path is asked for.
        agent_->Warp(transform()->position());
        agent_->SetDestination(waypoint->position());
    } else {
        agent_->ResetPath();
    }
}

void Pedestrian::OnUpdate()
{
    if (!moving) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    // Without a path to follow (no agent, or the path ended) the walker keeps going straight ahead.
    if (!agent_ || !target) t->SetPosition(t->position() + t->forward() * (dt * Speed()));
    if (!target) return;
    glm::vec3 to = target->position() - t->position();
    // Height is ignored, so a higher or lower waypoint does not tilt the walker. Closer than 0.001
    // units there is no usable direction left to turn to.
    to.y = 0.0f;
    if (glm::dot(to, to) < 1e-6f) return;
    glm::quat look = engine::Mathf::LookRotation(to);
    // With x and z cleared and the length restored, only the turn about the vertical axis remains.
    look.x = 0.0f;
    look.z = 0.0f;
    look = glm::normalize(look);
    glm::quat now = t->rotation();
    // A quaternion and its negative are the same rotation; matching the signs makes the blend take
    // the shorter way round.
    if (glm::dot(now, look) < 0.0f) look = -look;
    // At rotationSpeed 1 a frame of 0.02 seconds blends in 2% of the target rotation. The cap
    // keeps a long frame from overshooting.
    const float k = std::min(1.0f, rotationSpeed * dt);
    t->SetRotation(glm::normalize(now * (1.0f - k) + look * k));
}

void Pedestrian::OnTriggerEnter(engine::Collider* other)
{
    // Only the waypoint being walked to counts, so brushing another one on the way changes
    // nothing.
    if (!other || !target || !other->gameObject()->CompareTag("Waypoint") || other->gameObject() != target->gameObject()) return;
    if (Waypoint* w = other->gameObject()->GetComponent<Waypoint>()) Reach(*w);
}

void Pedestrian::Reach(Waypoint& w)
{
    if (!w.canPedestrianStopHere) {
        SetTarget(w.GetNextWaypoint(transform()));
        return;
    }
    moving = false;
    SetMoveAnim(false);
    // Remembered so that DestroyPedestrian can free the place if the walker is removed during the
    // stop.
    stopPlace_ = &w;
    // The path is dropped so that the agent does not steer against the tweens below.
    if (agent_ && agent_->isActiveAndEnabled()) agent_->ResetPath();
    engine::Tween::Position(transform(), w.transform()->position(), 0.25f).SetEase(engine::EaseType::InOutSine);
    engine::Tween::Rotation(transform(), w.transform()->eulerAngles(), 0.25f).SetEase(engine::EaseType::InOutSine);
    // Tied to the walker's object, so CancelAll there also drops this call and its captured this.
    // The waypoint may vanish during the wait; then the place is null and the walker goes on
    // without a target.
    engine::Tween::DelayedCall(gameObject(), w.PedestrianStopDur(), [this, place = engine::Ref<Waypoint>(&w)] {
        if (place) place->RemoveStoppedPed();
        stopPlace_.Reset();
        moving = true;
        SetMoveAnim(true);
        SetTarget(place ? place->GetNextWaypoint(transform()) : nullptr);
    });
}

void Pedestrian::DestroyPedestrian(PedestrianSystemManager* manager)
{
    // Stops a removal from starting again while one is running; the flag is cleared at the end so
    // that the reused walker can be removed once more.
    if (despawning) return;
    despawning = true;
    if (manager) manager->DespawnPedestrian(this);
    // Freed only while the waypoint still names this walker, so another walker's hold is left
    // alone.
    if (stopPlace_ && stopPlace_->stoppedPedestrian.get() == gameObject()) stopPlace_->RemoveStoppedPed();
    stopPlace_.Reset();
    // A stop place chosen as the next target is held from the choice on.
    Waypoint* heading = target ? target->gameObject()->GetComponent<Waypoint>() : nullptr;
    if (heading && heading->stoppedPedestrian.get() == gameObject()) heading->RemoveStoppedPed();
    // A pending end of a stop would otherwise fire on a walker that is back in the pool or already
    // in use again.
    engine::Tween::CancelAll(gameObject());
    // OnEnable reads this for the animation when the walker next leaves the pool.
    moving = true;
    target.Reset();
    ObjectPoolManager::Instance()->BackToPool(gameObject());
    despawning = false;
}

engine::Routine Pedestrian::GroundRoutine()
{
    while (true) {
        engine::RaycastHit hit;
        // The ray starts at the walker's own position and reaches 10 units down. With ground at
        // height 2 and the feet at local height -0.9, the walker is set to 2.9; a miss leaves the
        // height as it is.
        const glm::vec3 from = transform()->position();
        if (feetPos && engine::Physics::Raycast(from, glm::vec3(0.0f, -1.0f, 0.0f), hit, 10.0f,
                                                static_cast<std::uint32_t>(layerForGroundCheck), engine::QueryTriggerInteraction::Ignore))
            transform()->SetPosition(glm::vec3(from.x, hit.point.y + std::abs(feetPos->localPosition().y), from.z));
        co_await engine::Wait::Seconds(0.5);
    }
}

// The delayed call of a stop captures this walker and must not outlive it.
void Pedestrian::OnDestroyed() { engine::Tween::CancelAll(gameObject()); }

void Pedestrian::Register()
{
    engine::TypeRegistry::Enum<MovementType>({{"WALK", 0}, {"RUN", 1}});
    engine::TypeRegistry::Component<Pedestrian>("PedestrianSystem::Pedestrian")
        .Field("movementType", &Pedestrian::movementType)
        .Field("_randomMovementType", &Pedestrian::_randomMovementType)
        .Field("target", &Pedestrian::target)
        .Field("walkSpeed", &Pedestrian::walkSpeed)
        .Field("runSpeed", &Pedestrian::runSpeed)
        .Field("rotationSpeed", &Pedestrian::rotationSpeed)
        .Field("onPedestrianSpawned", &Pedestrian::onPedestrianSpawned)
        .Field("layerForGroundCheck", &Pedestrian::layerForGroundCheck)
        .Field("feetPos", &Pedestrian::feetPos);
}

} // namespace PedestrianSystem

/*
 * Drives one visitor as a small state machine: to the museum, inside it, and back to the spawn
 * point. WalkTo sets the target and a routine keeps steering towards it; touching the target
 * waypoint leads through Reach to a stop, to the ticket payment, onward or home. Visitors are
 * pooled, so Spawned has to set up everything a visit needs and DespawnSelf has to undo it. The
 * spawner is told of each departure, so its count stays right.
 */
#include "game/museum/visitors/CustomerScript.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/utility/ObjectPoolManager.h"
#include "game/museum/cases/DisplayCaseManager.h"
#include "game/museum/pedestrians/Waypoint.h"
#include "game/museum/popularity/MuseumPopularityManager.h"
#include "game/museum/visitors/CustomerSpawnerScript.h"

#include <vector>

namespace {

constexpr float kStopTweenSeconds = 0.25f;

} // namespace

void CustomerScript::OnCreate()
{
    agent_ = gameObject()->GetComponent<engine::NavMeshAgent>();
    animator_ = gameObject()->GetComponent<engine::Animator>();
    SetCameraModel(false);
}

void CustomerScript::Spawned(engine::Transform* firstTarget, engine::Transform* spawnPoint)
{
    // A pooled visitor still carries the flags of its last visit; with despawning_ left true it
    // would ignore every trigger.
    canDespawn_ = false;
    despawning_ = false;
    spawnPoint_ = spawnPoint;
    WalkTo(firstTarget);
    engine::Tween::DelayedCall(gameObject(), kDespawnGuardSeconds, [this] { canDespawn_ = true; });
    state_ = CustomerState::WalkToMuseum;
    // Drops a connection from an earlier visit, so that one closing is heard once.
    closedJoin_.Disconnect();
    if (CustomerSpawnerScript::HasInstance())
        closedJoin_ = CustomerSpawnerScript::Instance()->OnMusemClosed.AddListener(this, [this] { ReturnWhenClosed(); });
}

void CustomerScript::SetCameraModel(bool show)
{
    if (cameraModel) cameraModel->SetActive(show);
}

void CustomerScript::WalkTo(engine::Transform* walkTarget)
{
    target = walkTarget;
    // StartIdle switches the agent off for a stop, so it is switched on again for each walk.
    if (agent_) agent_->SetEnabled(true);
    // Two running routines would both set destinations, so the old one ends first.
    if (walkRoutine_ >= 0) StopRoutine(walkRoutine_);
    walkRoutine_ = StartRoutine(WalkRoutine());
    if (animator_) animator_->SetInteger(kMoveState, 1);
}

engine::Routine CustomerScript::WalkRoutine()
{
    // Has no end of its own: it runs until WalkTo, StartIdle or DespawnSelf stops it. A round
    // without a target or an active agent is skipped and tried again after the delay.
    while (true) {
        if (target && agent_ && agent_->isActiveAndEnabled()) agent_->SetDestination(target->position());
        co_await engine::Wait::Seconds(continousSetDestinationDelay);
    }
}

void CustomerScript::OnTriggerEnter(engine::Collider* other)
{
    if (!other || despawning_) return;
    engine::GameObject* touched = other->gameObject();
    // Only its own spawn point, on the way home, ends the visit: other spawn points on the path do not.
    if (touched->CompareTag("CustomerSpawnPoint")) {
        if (canDespawn_ && state_ == CustomerState::WalkBackToSpawn && spawnPoint_ && touched == spawnPoint_->gameObject()) DespawnSelf();
        return;
    }
    // Waypoints merely passed on the way are ignored; the current target alone counts.
    if (!touched->CompareTag("Waypoint") || !target || touched != target->gameObject()) return;
    if (PedestrianSystem::Waypoint* w = touched->GetComponent<PedestrianSystem::Waypoint>()) Reach(*w);
}

// The order of the tests decides for a waypoint with several flags: an exit comes before a stop,
// and a stop before the entrance, so an entrance marked as a stop place takes no ticket.
void CustomerScript::Reach(PedestrianSystem::Waypoint& w)
{
    if (w.isCustomerStoreExitPoint) {
        GoHome();
        return;
    }
    if (w.canPedestrianStopHere) {
        StartIdle();
        stopPlace_ = &w;
        // StartIdle has already switched the agent off, so it doesn't steer against this
        // quarter-second slide onto the place.
        engine::Tween::Position(transform(), w.transform()->position(), kStopTweenSeconds).SetEase(engine::EaseType::InOutSine);
        engine::Tween::Rotation(transform(), w.transform()->eulerAngles(), kStopTweenSeconds).SetEase(engine::EaseType::InOutSine);
        // The waypoint may vanish during the stop, so it is held as a reference; FinishStop then
        // gets null and sends the visitor home.
        engine::Tween::DelayedCall(gameObject(), w.PedestrianStopDur(),
                                   [this, place = engine::Ref<PedestrianSystem::Waypoint>(&w)] { FinishStop(place.get()); });
        return;
    }
    if (w.isCustomerStoreEntrancePoint) {
        // From now on a closing no longer turns the visitor back, as ReturnWhenClosed acts only on
        // those still walking to the museum.
        state_ = CustomerState::InMuseum;
        if (DisplayCaseManager::HasInstance() && GameManager::HasInstance()) {
            const float ticket = DisplayCaseManager::Instance()->GetTicketPrice(true);
            GameManager::Instance()->AddCurrency(CurrencyType::Lp, ticket, true);
            engine::Log::Debug("visitor: pays {} Lp at the entrance", ticket);
        }
    }
    WalkOnFrom(w);
}

void CustomerScript::WalkOnFrom(PedestrianSystem::Waypoint& w)
{
    // A path that ends without an exit sends the visitor home rather than leaving it without a target.
    if (engine::Transform* next = w.GetNextWaypoint(transform())) WalkTo(next);
    else GoHome();
}

void CustomerScript::GoHome()
{
    // Without a spawn point there is nowhere to walk to, so the visit ends on the spot.
    if (!spawnPoint_) {
        DespawnSelf();
        return;
    }
    WalkTo(spawnPoint_.get());
    state_ = CustomerState::WalkBackToSpawn;
}

void CustomerScript::StartIdle()
{
    if (walkRoutine_ >= 0) StopRoutine(walkRoutine_);
    walkRoutine_ = -1;
    if (agent_) agent_->SetEnabled(false);
    if (animator_) animator_->SetInteger(kMoveState, 0);
    // Pose 0 is open to every visitor, 1 and 2 to those with canIdleFotoFoto. Such a visitor draws
    // from {0, 1, 2} and so shows the camera in two of three stops on average; the others draw
    // from {0} and keep it hidden.
    std::vector<int> poses{0};
    if (canIdleFotoFoto) poses.insert(poses.end(), {1, 2});
    const int pose = poses[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(poses.size())))];
    if (animator_) animator_->SetFloat(kIdleRandomAnim, static_cast<float>(pose));
    if (pose != 0) SetCameraModel(true);
}

void CustomerScript::FinishStop(PedestrianSystem::Waypoint* place)
{
    engine::Log::Debug("visitor: finishes a stop at '{}'", place ? place->name() : "");
    stopPlace_.Reset();
    // The rating is counted even if the waypoint is gone.
    if (MuseumPopularityManager::HasInstance()) MuseumPopularityManager::Instance()->CustomerAddRating();
    SetCameraModel(false);
    if (!place) {
        GoHome();
        return;
    }
    // The place is freed before the next target is chosen, so it doesn't stay taken while the
    // visitor walks away.
    place->RemoveStoppedPed();
    WalkOnFrom(*place);
}

void CustomerScript::OnUpdate()
{
    if (state_ != CustomerState::WalkBackToSpawn || !spawnPoint_ || despawning_) return;
    const glm::vec3 d = transform()->position() - spawnPoint_->position();
    // Compares squares to save the root and ignores height. Offsets of 0.3 in x and z give 0.18,
    // below 0.25, so the visitor despawns; offsets of 0.4 give 0.32, and it walks on. This ends
    // the visit even without a trigger event at the spawn point.
    if (d.x * d.x + d.z * d.z < kHomeReach * kHomeReach) DespawnSelf();
}

void CustomerScript::ReturnWhenClosed()
{
    if (state_ != CustomerState::WalkToMuseum) return;
    engine::Log::Debug("visitor: turns back, the museum has closed");
    // A visitor turned back within half a second of spawning may still touch its spawn point, and
    // the guard would make that touch count for nothing.
    canDespawn_ = true;
    GoHome();
}

void CustomerScript::ReleaseStopPlace()
{
    // Looks at the target as well as the current stop, as a waypoint may name this visitor before
    // it arrives. A place that names another pedestrian is left alone.
    for (PedestrianSystem::Waypoint* place :
         {stopPlace_.get(), target ? target->gameObject()->GetComponent<PedestrianSystem::Waypoint>() : nullptr})
        if (place && place->stoppedPedestrian.get() == gameObject()) place->RemoveStoppedPed();
    stopPlace_.Reset();
}

void CustomerScript::DespawnSelf()
{
    if (despawning_) return;
    // Set at once, because the trigger and OnUpdate can both ask for the end of the same visit.
    despawning_ = true;
    engine::Log::Debug("visitor: leaves");
    if (CustomerSpawnerScript::HasInstance()) CustomerSpawnerScript::Instance()->DespawnCustomer(this);
    // Must come before target is reset, since it reads the target's waypoint.
    ReleaseStopPlace();
    engine::Tween::CancelAll(gameObject());
    StopAllRoutines();
    walkRoutine_ = -1;
    closedJoin_.Disconnect();
    target.Reset();
    SetCameraModel(false);
    if (ObjectPoolManager::HasInstance()) ObjectPoolManager::Instance()->BackToPool(gameObject());
    else engine::Object::Destroy(gameObject());
}

void CustomerScript::OnDisable() { closedJoin_.Disconnect(); }

// Covers a visitor destroyed without DespawnSelf. After DespawnSelf these steps find nothing left
// to do.
void CustomerScript::OnDestroyed()
{
    if (CustomerSpawnerScript::HasInstance()) CustomerSpawnerScript::Instance()->DespawnCustomer(this);
    ReleaseStopPlace();
    engine::Tween::CancelAll(gameObject());
}

void CustomerScript::Register()
{
    engine::TypeRegistry::Component<CustomerScript>("CustomerScript")
        .Field("continousSetDestinationDelay", &CustomerScript::continousSetDestinationDelay)
        .Field("canIdleFotoFoto", &CustomerScript::canIdleFotoFoto)
        .Field("cameraModel", &CustomerScript::cameraModel)
        .Method("SetCameraModel", &CustomerScript::SetCameraModel);
}

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"
#include "game/museum/visitors/CustomerState.h"

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
class Transform;
} // namespace engine

namespace PedestrianSystem {
class Waypoint;
}

// A museum visitor: walks from its spawn point to the entrance, pays there, tours the open rooms
// along the waypoints, stops at exhibits, and walks back to its spawn point, where it goes back to
// the pool. Needs a navigation agent and a trigger collider.
class CustomerScript : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Adds the type to the content registry.
    static void Register();

    // The animation parameter of walking (1) and standing (0).
    static constexpr const char* kMoveState = "MoveState";
    // The animation parameter of the standing pose.
    static constexpr const char* kIdleRandomAnim = "IdleRandomAnim";
    // Seconds after spawning before the visitor may despawn.
    static constexpr float kDespawnGuardSeconds = 0.5f;
    // Horizontal distance to the spawn point at which a visitor on its way home despawns.
    static constexpr float kHomeReach = 0.5f;

    // Seconds between destination updates.
    float continousSetDestinationDelay = 0.5f;
    // The waypoint or spawn point walked to.
    engine::Ref<engine::Transform> target;
    // The visitor may use the photo poses when it stops.
    bool canIdleFotoFoto = false;
    // The camera prop shown during photo poses, optional.
    engine::Ref<engine::GameObject> cameraModel;

    // Runs once right after the spawner made the visitor: heads for the first target from the spawn point.
    void Spawned(engine::Transform* firstTarget, engine::Transform* spawnPoint);
    // Shows or hides the camera prop, when there is one.
    void SetCameraModel(bool show);
    // Heads for the target along the navigation mesh, updating the destination as it goes.
    void WalkTo(engine::Transform* walkTarget);
    // Tells the spawner it is gone, frees its stop place, ends its tweens and goes back to the pool.
    void DespawnSelf();
    // The current phase.
    CustomerState state() const { return state_; }
    // False for the first half second after spawning.
    bool canDespawn() const { return canDespawn_; }
    // Where the visitor spawned.
    engine::Transform* spawnPoint() const { return spawnPoint_.get(); }

    // Runs when a collider enters the visitor's trigger: its own spawn point on the way home despawns
    // it; its target waypoint leads it on.
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    // Runs when the visitor is made: takes its agent and animator and hides the camera prop.
    void OnCreate() override;
    // Runs every frame: on the way home, despawns near the spawn point.
    void OnUpdate() override;
    // Runs when the visitor is switched off (also into the pool): stops listening for the closing.
    void OnDisable() override;
    // Runs when the visitor is destroyed: the spawner forgets it and its stop place is freed.
    void OnDestroyed() override;

private:
    // Arrived at the target waypoint: go home at the exit, stop at a stop place, else walk on.
    void Reach(PedestrianSystem::Waypoint& w);
    // Walks to the waypoint's next target, or home when the path ends there.
    void WalkOnFrom(PedestrianSystem::Waypoint& w);
    // Walks back to the spawn point.
    void GoHome();
    // Stands still in a random pose.
    void StartIdle();
    // The stop is over: rating, free the place, walk on.
    void FinishStop(PedestrianSystem::Waypoint* place);
    // The museum closed: a visitor still on its way there turns back.
    void ReturnWhenClosed();
    // Frees the stop place held for the visitor, if any.
    void ReleaseStopPlace();
    // Sets the agent's destination to the target, then again after each delay.
    engine::Routine WalkRoutine();

    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Transform> spawnPoint_;
    // The stop place the visitor stands at, until it walks on.
    engine::Ref<PedestrianSystem::Waypoint> stopPlace_;
    bool canDespawn_ = false;
    bool despawning_ = false;
    int walkRoutine_ = -1;
    CustomerState state_ = CustomerState::WalkToMuseum;
    // Its listener on the spawner's closing.
    engine::Connection closedJoin_;
};

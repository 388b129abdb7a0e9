#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"

#include <cstdint>

namespace engine {
class Animator;
class NavMeshAgent;
class Transform;
} // namespace engine

namespace PedestrianSystem {

class PedestrianSystemManager;
class Waypoint;

// A town walker: walks from waypoint to waypoint on its navigation agent, pauses at stop places,
// and goes back to the pool when it leaves a spawner volume. Needs a trigger collider tagged "Pedestrian".
class Pedestrian : public engine::Behaviour, public engine::PhysicsListener {
public:
    // How fast the walker goes.
    enum class MovementType { WALK = 0, RUN = 1 };

    // Adds the type to the content registry.
    static void Register();

    // Walk or run.
    MovementType movementType = MovementType::WALK;
    // Choose the movement type at random at start.
    bool _randomMovementType = false;
    // The waypoint walked to.
    engine::Ref<engine::Transform> target;
    // Walking speed in units per second.
    float walkSpeed = 0.2f;
    // Running speed in units per second.
    float runSpeed = 0.2f;
    // Turning factor per second toward the target.
    float rotationSpeed = 1.0f;
    // Guard while the walker is being removed.
    bool despawning = false;
    // False during a stop.
    bool moving = true;
    // Raised when the walker is spawned.
    engine::EventList<> onPedestrianSpawned;
    // Ground for the height snap.
    int layerForGroundCheck = -1;
    // The feet; no height snapping without it.
    engine::Ref<engine::Transform> feetPos;

    // Sets the waypoint to walk to and heads there.
    void SetTarget(engine::Transform* waypoint);
    // Removes the walker once: the manager forgets it, its stop place is freed, its tweens end and it goes back to the pool.
    void DestroyPedestrian(PedestrianSystemManager* manager);
    // The speed of the movement type.
    float Speed() const { return movementType == MovementType::RUN ? runSpeed : walkSpeed; }

    // Runs when a collider enters the walker's trigger: reaching the target waypoint walks on or stops there.
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    // Runs when the walker is made: takes its navigation agent and animator.
    void OnCreate() override;
    // Runs on every enable after the first start (out of the pool): starts the ground routine again and sets the walk animation.
    void OnEnable() override;
    // Runs once at start: chooses the movement type, starts the ground routine and sets the walk animation.
    void OnStart() override;
    // Runs every frame while moving: steers toward the target (straight ahead without one).
    void OnUpdate() override;
    // Runs when the walker is destroyed: its tweens end.
    void OnDestroyed() override;

private:
    // Arrived at w: walk on, or stop there for a while.
    void Reach(Waypoint& w);
    // Snaps the height to the ground below, at once and then every half second.
    engine::Routine GroundRoutine();
    // "MoveState": 2 running, 1 walking, 0 standing.
    void SetMoveAnim(bool walking);

    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Ref<engine::Animator> animator_;
    bool started_ = false;
    // The stop place held, until the walker walks on.
    engine::Ref<Waypoint> stopPlace_;
};

} // namespace PedestrianSystem

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

// An obstacle that runs its waypoints as a closed loop at a steady speed once the course is set up.
class MovingObstacle : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Distance at which a waypoint counts as reached.
    static constexpr float kArriveDistance = 0.05f;

    // The waypoints in order; at least two make it move.
    std::vector<engine::Ref<engine::GameObject>> waypoint;
    // Carried in the scene data; not used at run time.
    engine::Ref<engine::GameObject> waypointPrefab;
    // The object that moves.
    engine::Ref<engine::GameObject> movingObstacleObj;
    // Units per second.
    float movingSpeed = 1.0f;
    // True while it runs its loop.
    bool isMoving = false;
    // Index of the waypoint it heads for.
    int targetWaypoint = 0;

    // Puts the obstacle at the first waypoint and starts the loop; with fewer than two waypoints it stands still.
    void Initialized();

protected:
    // Runs once per frame: moves towards the target waypoint and turns to the next on arrival.
    void OnUpdate() override;
};

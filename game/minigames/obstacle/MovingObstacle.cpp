/*
 * Carries an object from waypoint to waypoint in a closed loop. Initialized puts it at the first
 * waypoint and sets isMoving, and OnUpdate then takes one step per frame towards the waypoint at
 * targetWaypoint. While isMoving is false, OnUpdate returns at once.
 */
#include "game/minigames/obstacle/MovingObstacle.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <glm/geometric.hpp>

void MovingObstacle::Register()
{
    engine::TypeRegistry::Component<MovingObstacle>("MovingObstacle")
        .Field("waypoint", &MovingObstacle::waypoint)
        .Field("waypointPrefab", &MovingObstacle::waypointPrefab)
        .Field("movingObstacleObj", &MovingObstacle::movingObstacleObj)
        .Field("movingSpeed", &MovingObstacle::movingSpeed)
        .Field("isMoving", &MovingObstacle::isMoving)
        .Field("targetWaypoint", &MovingObstacle::targetWaypoint)
        .Method("Initialized", &MovingObstacle::Initialized);
}

void MovingObstacle::Initialized()
{
    isMoving = false;
    if (!movingObstacleObj) return;
    if (!waypoint.empty() && waypoint.front()) movingObstacleObj->transform()->SetPosition(waypoint.front()->transform()->position());
    if (waypoint.size() < 2) {
        engine::Log::Warning("MovingObstacle on '{}': {} waypoint(s); it needs two to move and stands still", name(), waypoint.size());
        return;
    }
    // Index 0 is the starting place, so the first goal is index 1.
    targetWaypoint = 1;
    isMoving = true;
}

void MovingObstacle::OnUpdate()
{
    if (!isMoving || !movingObstacleObj) return;
    if (targetWaypoint < 0 || targetWaypoint >= static_cast<int>(waypoint.size())) targetWaypoint = 0;
    const engine::GameObject* target = waypoint[static_cast<std::size_t>(targetWaypoint)].get();
    if (!target) return;
    engine::Transform* moved = movingObstacleObj->transform();
    const glm::vec3 goal = target->transform()->position();
    const glm::vec3 from = moved->position();
    const float step = movingSpeed * engine::Time::deltaTime();
    const float distance = glm::distance(from, goal);
    // A step that would pass the goal lands on it instead, which at a speed of zero or more also
    // keeps a zero distance out of the division. With distance 2 and step 0.5 the object covers a
    // quarter of the way.
    moved->SetPosition(distance <= step ? goal : from + (goal - from) * (step / distance));
    // After the last index the target goes back to 0: with three waypoints the targets run 1, 2,
    // 0, 1.
    if (glm::distance(moved->position(), goal) <= kArriveDistance)
        targetWaypoint = targetWaypoint + 1 < static_cast<int>(waypoint.size()) ? targetWaypoint + 1 : 0;
}

/*
 * Carries the object from stop to stop in an endless cycle of tweens. OnEnable places it on the
 * first waypoint and calls Move, which starts one leg; the end of the position tween calls
 * Advance, which steps the index and calls Move again. OnDisable cancels the tweens without
 * completions, which breaks the cycle, and the next enable begins again at the first stop.
 */
#include "game/ui/animation/LTWaypointMovement.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

#include <cmath>

void LTWaypointMovement::Register()
{
    engine::TypeRegistry::Component<LTWaypointMovement>("LTWaypointMovement").Field("waypoints", &LTWaypointMovement::waypoints);
}

void LTWaypointMovement::OnEnable()
{
    currentIndex = 0;
    if (waypoints.empty() || !waypoints[0].target) {
        engine::Log::Warning("LTWaypointMovement on '{}' has no first waypoint to start from", name());
        return;
    }
    transform()->SetPosition(waypoints[0].target->position());
    transform()->SetRotation(waypoints[0].target->rotation());
    Move();
}

void LTWaypointMovement::OnDisable() { engine::Tween::CancelAll(gameObject(), false); }

void LTWaypointMovement::Move()
{
    const int count = static_cast<int>(waypoints.size());
    currentWaypoint = waypoints[currentIndex];
    // The last stop leads back to the first; a single stop leads to itself.
    nextWaypoint = waypoints[currentIndex == count - 1 ? 0 : currentIndex + 1];
    if (!nextWaypoint.target) {
        engine::Log::Warning("LTWaypointMovement on '{}': waypoint {} has no target; the chain stops", name(),
                             currentIndex == count - 1 ? 0 : currentIndex + 1);
        return;
    }
    if (currentWaypoint.alsoRotateToTarget) {
        glm::vec3 euler = nextWaypoint.target->eulerAngles();
        // Brings each angle into the range from 0 up to but not including 360: -90 becomes 270 and
        // 450 becomes 90.
        for (int i = 0; i < 3; ++i) euler[i] = std::fmod(std::fmod(euler[i], 360.0f) + 360.0f, 360.0f);
        engine::Tween::Rotation(transform(), euler, currentWaypoint.duration).SetEase(currentWaypoint.easing);
    }
    // Duration and easing belong to the stop being left, and the target's position is read once
    // per leg.
    engine::Tween::Position(transform(), nextWaypoint.target->position(), currentWaypoint.duration)
        .SetEase(currentWaypoint.easing)
        .SetOnComplete([this] { Advance(); });
}

void LTWaypointMovement::Advance()
{
    currentIndex = (currentIndex + 1) % static_cast<int>(waypoints.size());
    Move();
}

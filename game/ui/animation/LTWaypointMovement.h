#pragma once
#include "engine/core/Behaviour.h"
#include "game/ui/animation/Waypoint.h"

#include <vector>

// Moves its object around a closed chain of waypoints for as long as it is enabled.
class LTWaypointMovement : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The chain, at least one stop.
    std::vector<Waypoint> waypoints;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Move();
    void Advance();

    int currentIndex = 0;
    Waypoint currentWaypoint;
    Waypoint nextWaypoint;
};

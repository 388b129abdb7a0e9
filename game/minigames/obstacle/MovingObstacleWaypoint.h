#pragma once
#include "engine/core/Behaviour.h"

// Marks an object as a waypoint of a moving obstacle; it has no data or behaviour.
class MovingObstacleWaypoint : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
};

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

class MovingObstacle;
class ObstacleDestination;

// The root of a course layout's template: its moving obstacles and its destination.
class ObstaclePrefab : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The obstacles that move.
    std::vector<engine::Ref<MovingObstacle>> movingObs;
    // The finish; may be empty (the course can then only be lost).
    engine::Ref<ObstacleDestination> destination;

    // Binds the destination to onReach (replacing its earlier action) and starts every moving obstacle in order.
    void InitializeObstacle(std::function<void()> onReach);
};

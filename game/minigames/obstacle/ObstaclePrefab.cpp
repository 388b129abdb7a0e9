/*
 * Readies a placed course for a game by wiring its finish to the caller's action and starting its
 * movers, skipping empty references.
 */
#include "game/minigames/obstacle/ObstaclePrefab.h"

#include "engine/content/TypeRegistry.h"
#include "game/minigames/obstacle/MovingObstacle.h"
#include "game/minigames/obstacle/ObstacleDestination.h"

#include <utility>

void ObstaclePrefab::Register()
{
    engine::TypeRegistry::Component<ObstaclePrefab>("ObstaclePrefab")
        .Field("movingObs", &ObstaclePrefab::movingObs)
        .Field("destination", &ObstaclePrefab::destination);
}

void ObstaclePrefab::InitializeObstacle(std::function<void()> onReach)
{
    // The finish gets its action before any obstacle starts.
    if (destination) destination->OnReachDestination = std::move(onReach);
    for (const engine::Ref<MovingObstacle>& obstacle : movingObs)
        if (obstacle) obstacle->Initialized();
}

/*
 * Describes one layout to the content registry: its template, its two reward tables and the play
 * time that sets the clock.
 */
#include "game/minigames/obstacle/ObstacleData.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"

void ObstacleData::Register()
{
    engine::TypeRegistry::Record<ObstacleData>("ObstacleData")
        .Field("obstaclePrefab", &ObstacleData::obstaclePrefab)
        .Field("reward", &ObstacleData::reward)
        .Field("specialReward", &ObstacleData::specialReward)
        .Field("playTime", &ObstacleData::playTime);
}

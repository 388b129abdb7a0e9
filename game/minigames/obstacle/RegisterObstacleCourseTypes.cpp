/*
 * Gathers the registrations of the obstacle course's component types into one call, so the caller
 * needs no knowledge of the single types.
 */
#include "game/minigames/obstacle/RegisterObstacleCourseTypes.h"

#include "game/minigames/obstacle/MovingObstacle.h"
#include "game/minigames/obstacle/MovingObstacleWaypoint.h"
#include "game/minigames/obstacle/ObstacleCourseDialogInteraction.h"
#include "game/minigames/obstacle/ObstacleCourseNPC.h"
#include "game/minigames/obstacle/ObstacleCourseSystem.h"
#include "game/minigames/obstacle/ObstacleDestination.h"
#include "game/minigames/obstacle/ObstaclePrefab.h"

// Nothing here discovers types by itself: a new component of this minigame needs its own Register
// line.
void RegisterObstacleCourseTypes()
{
    ObstacleCourseSystem::Register();
    ObstaclePrefab::Register();
    MovingObstacle::Register();
    MovingObstacleWaypoint::Register();
    ObstacleDestination::Register();
    ObstacleCourseNPC::Register();
    ObstacleCourseDialogInteraction::Register();
}

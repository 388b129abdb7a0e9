/*
 * Registers the marker under its type name, with no fields.
 */
#include "game/minigames/obstacle/MovingObstacleWaypoint.h"

#include "engine/content/TypeRegistry.h"

void MovingObstacleWaypoint::Register() { engine::TypeRegistry::Component<MovingObstacleWaypoint>("MovingObstacleWaypoint"); }

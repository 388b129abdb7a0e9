/*
 * Registers a room's tour entry as a record, binding its room id, starting waypoints and unlocked
 * flag to their registry names.
 */
#include "game/museum/visitors/StoreInitialWaypoints.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "game/museum/pedestrians/Waypoint.h"

void StoreInitialWaypoints::Register()
{
    engine::TypeRegistry::Record<StoreInitialWaypoints>("StoreInitialWaypoints")
        .Field("roomID", &StoreInitialWaypoints::roomID)
        .Field("initialWaypoints", &StoreInitialWaypoints::initialWaypoints)
        .Field("isUnlocked", &StoreInitialWaypoints::isUnlocked);
}

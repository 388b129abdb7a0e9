/*
 * Publishes a museum room's id, switched objects and open flag to the type registry, as a plain
 * record rather than a component.
 */
#include "game/museum/rooms/MuseumRoomUnlockable.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void MuseumRoomUnlockable::Register()
{
    engine::TypeRegistry::Record<MuseumRoomUnlockable>("MuseumRoomUnlockable")
        .Field("roomID", &MuseumRoomUnlockable::roomID)
        .Field("objectsAfterRoomUnlocked", &MuseumRoomUnlockable::objectsAfterRoomUnlocked)
        .Field("isUnlocked", &MuseumRoomUnlockable::isUnlocked);
}

/*
 * Records the room ID and node reference with the content registry under string names that stay
 * the same if a C++ member is renamed.
 */
#include "game/museum/rooms/MuseumUnlockUIRoomNode.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "game/museum/rooms/MuseumUnlockRoomNodeScript.h"

void MuseumUnlockUIRoomNode::Register()
{
    engine::TypeRegistry::Record<MuseumUnlockUIRoomNode>("MuseumUnlockUIRoomNode")
        .Field("roomID", &MuseumUnlockUIRoomNode::roomID)
        .Field("roomNode", &MuseumUnlockUIRoomNode::roomNode);
}

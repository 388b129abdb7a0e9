#pragma once
#include "game/museum/rooms/ObjectsToActivateDeactivate.h"

#include <string>

// One room of the museum scene: the objects its purchase switches and whether it is open there.
struct MuseumRoomUnlockable {
    // Adds the type to the content registry.
    static void Register();

    // The room's id, as the unlock manager names it.
    std::string roomID;
    // The walls, doors and floors switched by its state.
    ObjectsToActivateDeactivate objectsAfterRoomUnlocked;
    // True while the room is open.
    bool isUnlocked = false;
};

#pragma once
#include "engine/core/Ref.h"

#include <string>

class MuseumUnlockRoomNodeScript;

// A room's place on the unlock screen's plan.
struct MuseumUnlockUIRoomNode {
    // Adds the type to the content registry.
    static void Register();

    // The room it shows.
    std::string roomID;
    // The node that shows it.
    engine::Ref<MuseumUnlockRoomNodeScript> roomNode;
};

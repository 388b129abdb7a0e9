#pragma once
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace PedestrianSystem {
class Waypoint;
}

// Where the visitors' tours of one museum room begin.
struct StoreInitialWaypoints {
    // Adds the type to the content registry.
    static void Register();

    // The room, as the unlock manager names it.
    std::string roomID;
    // The waypoints where a tour of the room begins.
    std::vector<engine::Ref<PedestrianSystem::Waypoint>> initialWaypoints;
    // Copied from the unlock manager.
    bool isUnlocked = false;
};

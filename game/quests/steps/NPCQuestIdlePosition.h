#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>

// Where an NPC idles during a quest, as authored in scene data.
struct NPCQuestIdlePosition {
    // Adds the type to the content registry.
    static void Register();

    // The quest.
    std::string questID;
    // The idle spot.
    engine::Ref<engine::Transform> idlePos;
};

#pragma once
#include "game/data/ItemDropChances.h"
#include "game/data/SpecialItemDropChances.h"

#include <memory>

namespace engine {
class Template;
}

// One layout of the obstacle course.
struct ObstacleData {
    // Adds the record to the content registry.
    static void Register();

    // Template of the course, placed for a game.
    std::shared_ptr<engine::Template> obstaclePrefab;
    // The normal reward table.
    ItemDropChances reward;
    // The table used instead when the cooldown is done and its chance hits.
    SpecialItemDropChances specialReward;
    // Seconds allowed.
    float playTime = 0.0f;
};

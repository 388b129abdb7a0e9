#pragma once
#include "game/data/ItemDropChances.h"
#include "game/data/SpecialItemDropChances.h"

// One difficulty of the treasure hunt: its price, treasures, time and rewards.
struct Difficulty {
    // Adds the record to the content registry.
    static void Register();

    // Lp a game costs.
    int playCost = 0;
    // Treasures to hide and to hand in.
    int treasureCount = 0;
    // Seconds allowed.
    float playtimeDuration = 0.0f;
    // Largest reward stack.
    int maxRewardAmount = 1;
    // The normal reward table.
    ItemDropChances completeReward;
    // The table used instead when the cooldown is done and its chance hits.
    SpecialItemDropChances specialReward;
};

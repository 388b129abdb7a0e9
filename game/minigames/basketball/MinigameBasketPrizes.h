#pragma once
#include "game/data/ItemDropChances.h"

// The prize row of one basketball score.
struct MinigameBasketPrizes {
    // The normal prize table.
    ItemDropChances prizes;
    // Percent chance of the special prize while its cooldown is done.
    float specialRewardChance = 0.0f;
    // The special prize table.
    ItemDropChances specialReward;
};

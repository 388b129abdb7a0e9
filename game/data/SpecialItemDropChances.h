#pragma once
#include "game/data/ItemDropChances.h"

// A drop table that a minigame uses instead of its normal one when a draw from 0 to 100 is at most chances.
class SpecialItemDropChances : public ItemDropChances {
public:
    // Percentage, 0 to 100.
    int chances = 0;
};

#pragma once
#include "game/minigames/basketball/MinigameBasketThrowPos.h"

#include <vector>

// The candidate spots of one throw; one is drawn at random.
struct MinigameBasketRandomPos {
    // The candidates.
    std::vector<MinigameBasketThrowPos> pos;
};

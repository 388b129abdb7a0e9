#pragma once
#include "game/data/ItemDropChances.h"

// A fish table of a spot, for one combination of rod and bait.
class FishChances : public ItemDropChances {
public:
    // The table is for the golden rod.
    bool useGoldenRod = false;
    // The table is for the premium bait.
    bool usePremiumBait = false;
};

#pragma once
#include "game/data/ItemRarity.h"
#include "game/museum/cases/MonsterTierValueMultiplier.h"

#include <vector>

// The value of one rarity and its multipliers per tier.
struct MonsterRarityValue {
    // The rarity.
    ItemRarity rarity = ItemRarity::Common;
    // Value a monster of that rarity adds.
    float value = 0.0f;
    // The multiplier of each tier.
    std::vector<MonsterTierValueMultiplier> tierMultipliers;
};

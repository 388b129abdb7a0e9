#pragma once
#include "engine/content/DataAsset.h"
#include "game/data/CombinationItemPrice.h"

#include <vector>

// The summoning altar's recipes in priority order, one asset that the altar and the dex both read.
class SummonRecipeTable : public engine::DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();

    // The recipes; the first that matches the altar's items wins.
    std::vector<CombinationItemPrice> recipes;
};

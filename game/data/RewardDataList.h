#pragma once
#include "engine/content/DataAsset.h"
#include "game/data/RewardData.h"

#include <vector>

// A list of rewards authored as a content file, paid out together.
class RewardDataList : public engine::DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();

    // The rewards in order.
    std::vector<RewardData> rewards;
};

#pragma once
#include "engine/content/DataAsset.h"
#include "game/data/RewardData.h"

#include <string>
#include <vector>

// One achievement: a counter with a goal and the rewards its claim pays out.
class AchievementData : public engine::DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();

    // The achievement's ID, also the text ID of its title.
    std::string achievementID;
    // The text ID of its description.
    std::string achievementDescriptionID;
    // The goal.
    int achievementMax = 1;
    // What its claim pays out, in order.
    std::vector<RewardData> rewards;
    // Counts and completes like any other but shows no card.
    bool isHidden = false;
};

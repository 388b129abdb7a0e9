#pragma once
#include "game/data/RewardData.h"
#include "game/minigames/battle/MonsterBattleLevel.h"

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

// A battle cup: levels fought in order and the rewards of finishing them all.
struct MonsterBattleCup {
    // Localisation id of the name; also the cup's key in saves and look-ups.
    std::string battleCupNameStringID;
    // Lowest and highest monster tier, shown in the description.
    glm::vec2 monsterTierRange{1.0f, 1.0f};
    // Gets a tile on the cup screen.
    bool isCupShown = true;
    // Background of the cup's tile; the all-zero colour keeps the tile's own.
    glm::vec4 uiCupPanelColor{0.0f};
    // The levels in order.
    std::vector<MonsterBattleLevel> levels;
    // Granted once when every level is won.
    std::vector<RewardData> rewards;
    // Rewards taken; run-time state restored from the save.
    bool isRewardClaimed = false;

    // True when every level is completed (also without levels).
    bool isCupCompleted() const;
    // Index of the last level of the unbroken run of completed levels from level 0; -1 for none.
    int HighestCompletedLevelIdx() const;
};

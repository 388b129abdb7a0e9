#pragma once
#include "game/minigames/battle/MonsterBattle.h"

#include <vector>

// One level of a cup: a fixed enemy team.
struct MonsterBattleLevel {
    // One enemy per enemy slot of the battle.
    std::vector<MonsterBattle> enemyMonsters;
    // Won; run-time state restored from the save.
    bool isCompleted = false;
};

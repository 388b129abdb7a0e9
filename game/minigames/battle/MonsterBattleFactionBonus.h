#pragma once
#include "game/data/MonsterFaction.h"
#include "game/minigames/battle/BattleStatType.h"

// A percentage one faction adds to one stat.
struct MonsterBattleFactionBonus {
    // The faction.
    MonsterFaction faction = MonsterFaction::Spirit;
    // The stat raised.
    BattleStatType bonusStatType = BattleStatType::Health;
    // Percent of the stat added.
    float bonusStatPercentage = 0.0f;
};

/*
 * Derives a cup's progress from its levels' completed flags at each call and stores nothing.
 */
#include "game/minigames/battle/MonsterBattleCup.h"

#include <algorithm>

bool MonsterBattleCup::isCupCompleted() const
{
    return std::all_of(levels.begin(), levels.end(), [](const MonsterBattleLevel& level) { return level.isCompleted; });
}

int MonsterBattleCup::HighestCompletedLevelIdx() const
{
    // Flags true, true, false, true give 1.
    int highest = -1;
    while (highest + 1 < static_cast<int>(levels.size()) && levels[static_cast<std::size_t>(highest + 1)].isCompleted) ++highest;
    return highest;
}

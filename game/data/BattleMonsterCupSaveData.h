/*
 * Holds the saved progress of one cup and pairs each member with its record name.
 */
#pragma once
#include "game/data/RecordField.h"

#include <string>
#include <tuple>

// Progress in one battle cup.
struct BattleMonsterCupSaveData {
    std::string cupNameID;
    int highestLevelCompletedIdx = 0;
    bool isRewardClaimed = false;

    // A new member has to be added here by hand, while the defaulted comparison below picks it up
    // by itself.
    static constexpr auto Fields()
    {
        using S = BattleMonsterCupSaveData;
        return std::tuple{RecordField{"cupNameID", &S::cupNameID}, RecordField{"highestLevelCompletedIdx", &S::highestLevelCompletedIdx},
                          RecordField{"isRewardClaimed", &S::isRewardClaimed}};
    }
    bool operator==(const BattleMonsterCupSaveData&) const = default;
};

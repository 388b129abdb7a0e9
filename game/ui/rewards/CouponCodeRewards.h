#pragma once
#include "engine/prefs/SaltedDigest.h"
#include "game/data/RewardData.h"

#include <vector>

// One redeem code and what it pays: the code is held only as its salted digest.
struct CouponCodeRewards {
    // Adds the type to the content registry.
    static void Register();

    // The code's salted digest; the typed code must match it exactly, letter case included.
    engine::SaltedDigest obscuredRewardId;
    // The rewards, granted in order.
    std::vector<RewardData> rewards;
};

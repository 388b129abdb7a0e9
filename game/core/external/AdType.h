/*
 * Numbers the advertisement placements; ExternalManager::Register repeats the names and values, so
 * change both together.
 */
#pragma once
#include <cstdint>

// The advertisement placements.
enum class AdType : std::int32_t {
    DailyLogin = 0,
    MoneyReward = 1,
    InterstitialScene = 2,
    InterstitialMiniGame = 3,
    InterstitialBattle = 4,
};

#pragma once
#include <cstdint>
#include <set>
#include <string>

// A decoration with a multiplier placed in the museum: its multiplier counts once while any copy is placed.
struct ActivePriceMultiplierItem {
    // The decoration's item ID.
    std::string itemID;
    // The multiplier as a fraction (0.1 for ten per cent).
    float incomeMultiplier = 0.0f;
    // Instance ids of its placed copies, each held once.
    std::set<std::int64_t> currActiveItems;
};

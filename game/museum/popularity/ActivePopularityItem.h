#pragma once
#include <cstdint>
#include <set>
#include <string>

// A decoration with a rating increase placed in the museum: its increase counts once while any copy is placed.
struct ActivePopularityItem {
    // The decoration's item ID.
    std::string itemID;
    // Points it adds per visitor stop.
    float ratingIncrease = 0.0f;
    // Instance ids of its placed copies, each held once.
    std::set<std::int64_t> currActiveItems;
};

#pragma once
#include <memory>
#include <string>

class SeedItem;

// The growth of one planted plot.
struct LandData {
    // The plot's ID.
    std::string landID;
    // Seconds from planting to ripe.
    float growDuration = 0.0f;
    // Seconds remaining; counts down to 0 and may end slightly below.
    float currentDuration = 0.0f;
    // The planted seed.
    std::shared_ptr<SeedItem> seedItem;

    // A record just planted: both durations are the seed's grow duration (0 without a seed).
    static std::shared_ptr<LandData> Make(const std::string& landID, const std::shared_ptr<SeedItem>& seed);
};

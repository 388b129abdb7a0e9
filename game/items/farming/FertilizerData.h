#pragma once
#include <memory>

namespace BuildSystem {
class BuildItem;
}

// A fertilizer item and the seconds it takes off a plot's remaining time.
struct FertilizerData {
    // Adds the type to the content registry.
    static void Register();

    // The fertilizer item.
    std::shared_ptr<BuildSystem::BuildItem> item;
    // Seconds taken off the remaining time.
    float fertilizerValue = 0.0f;
};

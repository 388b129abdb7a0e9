#pragma once
#include "engine/core/Ref.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

#include <memory>
#include <string>
#include <vector>

namespace BuildSystem {
class BuildItem;
}
class Land;

// The planting or fertilizer interaction of a farm plot: gives the plot the first accepted item the
// player carries (hand first, then bag) and uses up one copy when the plot took it.
class OnTriggerLandItem : public TriggerEventBaseClass {
public:
    // The plot.
    engine::Ref<Land> land;
    // Off plants a seed, on fertilizes.
    bool isFertilizer = false;
    // The items this interaction looks for, in order.
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> acceptedItems;
    // Banner shown when the player carries none of them.
    std::string missingItemStringID;

    // Runs when the player uses the trigger.
    void Execute() override;

    // Adds the type to the content registry.
    static void Register();
};

#pragma once
#include <memory>
#include <string>

namespace BuildSystem {
class BuildItem;
}

// A limited item the player is entitled to once the reward of a battle cup is claimed.
struct BattleCupLimitedItemToReset {
    // Adds the type to the content registry.
    static void Register();

    // The cup's name ID, as in the battle cup save records.
    std::string cupNameID;
    // The limited item.
    std::shared_ptr<BuildSystem::BuildItem> item;
};

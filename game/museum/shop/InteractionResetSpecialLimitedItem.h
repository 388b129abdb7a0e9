#pragma once
#include "game/museum/shop/BattleCupLimitedItemToReset.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

#include <memory>
#include <vector>

// Gives back the limited items of the battle cups whose rewards were claimed: after a confirmation,
// every copy on the ground and in chests goes, and each item in neither the bag nor the hand is added once.
class InteractionResetSpecialLimitedItem : public TriggerEventBaseClass {
public:
    // The cups' limited items.
    std::vector<BattleCupLimitedItemToReset> battleCupItemToReset;

    // Runs when the player uses the trigger: asks for confirmation.
    void Execute() override;
    // The confirmed reset: refuses before removing anything when the bag lacks room for the items to add.
    void ResetItems();

    // Adds the type to the content registry.
    static void Register();

private:
    // The items of the entries whose cup's reward is claimed.
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> EntitledItems() const;
    // Removes every copy of the item from the saved ground items and chests and from this scene's placed objects and chests.
    static void RemoveCopies(const BuildSystem::BuildItem& item);
};

#pragma once
#include <string>

// An item the player must hold for a quest step, with the number of copies.
struct ItemRequiredToCheckOnQuest {
    // Adds the type to the content registry.
    static void Register();

    // The item's ID.
    std::string itemID;
    // Copies the player must hold in the bag and the hand together.
    int amountRequired = 1;

    // Adds the missing copies to the bag (no notification); an unknown item ID does nothing.
    void RestoreMissingItems() const;
};

#pragma once
#include <string>

// An item ID and a count, carried in scene data.
struct RequiredItem {
    // Adds the type to the content registry.
    static void Register();

    // The item's ID.
    std::string requiredItemID;
    // How many.
    int requiredItemAmount = 0;
};

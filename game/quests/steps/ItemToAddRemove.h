#pragma once
#include "game/quests/steps/ItemRemoveSource.h"

#include <string>

// One item a quest step adds to the bag or removes.
struct ItemToAddRemove {
    // Adds the type and its source enum to the content registry.
    static void Register();

    // The item's ID in the item registry.
    std::string itemID;
    // How many.
    int amount = 1;
    // The property text of a single item added.
    std::string itemProperty;
    // Announce what is added.
    bool showPopUpWhenAdd = false;
    // Remove every slot holding the item instead of amount of it.
    bool removeAllInstanceOfItems = false;
    // Where to remove it from.
    ItemRemoveSource removeItemFrom = ItemRemoveSource::All;
};

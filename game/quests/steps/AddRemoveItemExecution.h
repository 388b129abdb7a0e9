#pragma once
#include "game/quests/steps/BaseQuestExecution.h"
#include "game/quests/steps/ItemToAddRemove.h"

#include <vector>

// Adds items to the bag, then removes items from the bag or the hand.
class AddRemoveItemExecution : public BaseQuestExecution {
public:
    // Adds the kind to the content registry.
    static void Register();

    // Added in order; a property text applies to a single item only.
    std::vector<ItemToAddRemove> itemsToAdd;
    // Removed in order after the adds.
    std::vector<ItemToAddRemove> itemsToRemove;

    // Adds, then removes; an ID that names no item skips its entry with a warning.
    void Execute(const Args& args) override;

private:
    static void Add(const ItemToAddRemove& entry);
    static void Remove(const ItemToAddRemove& entry);
};

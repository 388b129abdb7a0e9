#pragma once
#include "engine/core/Behaviour.h"

// Enlarges the bag by slotToAdd slots; bound in scene data (a pay gate's paid event).
class AddBagInventorySlotScript : public engine::Behaviour {
public:
    // Slots added per call.
    int slotToAdd = 50;

    // Adds slotToAdd slots to the global bag and saves the inventory.
    void AddSlot();

    // Adds the type to the content registry.
    static void Register();
};

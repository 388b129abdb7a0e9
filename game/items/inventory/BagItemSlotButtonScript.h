#pragma once
#include "game/items/inventory/BaseItemSlotButtonScript.h"

// A slot button of the bag.
class BagItemSlotButtonScript : public BaseItemSlotButtonScript {
public:
    // Adds the type to the content registry.
    static void Register();

    // The bag.
    InventoryType ItemSlotType() const override { return InventoryType::GlobalBag; }
};

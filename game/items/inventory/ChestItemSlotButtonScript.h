#pragma once
#include "game/items/inventory/BaseItemSlotButtonScript.h"

// A slot button of the selected chest.
class ChestItemSlotButtonScript : public BaseItemSlotButtonScript {
public:
    // Adds the type to the content registry.
    static void Register();

    // The bag's value; no chest rule reads it.
    InventoryType ItemSlotType() const override { return InventoryType::GlobalBag; }
    // The selected chest's container, or null without a selection.
    ItemContainer* SlotContainer() const override;
};

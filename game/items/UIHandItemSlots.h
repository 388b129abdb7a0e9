#pragma once
#include "game/items/HotbarButtonScript.h"
#include "game/items/UIBaseListItemSlots.h"

#include <vector>

// The hand hotbar's slot buttons, following the hand's added, destroyed and moved events.
class UIHandItemSlots : public UIBaseListItemSlots<UIHandItemSlots, HotbarButtonScript> {
public:
    // Adds the type to the content registry.
    static void Register();

    // The hand's slots, or null without an inventory.
    std::vector<ItemDataRuntime>* GetSlotItems() override;
    // Follows (true) or leaves (false) the hand's events; nothing without an inventory.
    void SubscribeSlotEvents(bool subscribe) override;
};

#pragma once
#include "game/interface/HotbarSlots.h"
#include "game/items/inventory/HotbarButtonScript.h"
#include "game/items/inventory/UIBaseListItemSlots.h"

#include <vector>

// The hand hotbar's slot buttons, following the hand's added, destroyed and moved events; the held
// objects mark the selected one.
class UIHandItemSlots : public UIBaseListItemSlots<UIHandItemSlots, HotbarButtonScript>, public HotbarSlots {
public:
    // Adds the type to the content registry.
    static void Register();

    // The hand's slots, or null without an inventory.
    std::vector<ItemDataRuntime>* GetSlotItems() override;
    // Follows (true) or leaves (false) the hand's events; nothing without an inventory.
    void SubscribeSlotEvents(bool subscribe) override;
    // Shows the selection frame on the slot's button only.
    void SetSelected(int slot) override;

protected:
    // Runs when the list is made: it becomes the hotbar the held objects mark.
    void OnCreate() override;

private:
    // Its registration as the hotbar slots in use.
    Registration<HotbarSlots>::Handle hotbarJoin_;
};

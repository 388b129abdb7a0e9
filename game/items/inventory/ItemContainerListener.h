#pragma once
#include "game/interface/ItemChangeSource.h"

class ItemContainer;

// Who raises a container's change events: the inventory for the hand and the bag, a chest for its slots.
class ItemContainerListener {
public:
    virtual ~ItemContainerListener() = default;
    // Runs after a slot of the container was written (also emptied by a write): (container, slot, source).
    virtual void OnSlotAdded(ItemContainer& container, int slot, ItemChangeSource source) = 0;
    // Runs after a slot of the container was emptied: (container, slot, source).
    virtual void OnSlotDestroyed(ItemContainer& container, int slot, ItemChangeSource source) = 0;
    // Runs after two slots of containers this listener follows swapped: (from container, from slot, to container, to slot).
    virtual void OnSlotsSwapped(ItemContainer& from, int fromSlot, ItemContainer& to, int toSlot) = 0;
    // The source that a swap out of this listener's containers into another listener's reports.
    virtual ItemChangeSource SwapSource() const = 0;
};

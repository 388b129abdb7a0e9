#pragma once
#include "game/core/ItemDataRuntime.h"
#include "game/items/inventory/ItemSortType.h"

// Orders slots for sorting: filled before empty whatever the flag, then by the sort type's key, then by
// item definition; with descending set the greatest key comes first.
class ItemRuntimeComparer {
public:
    // Sort by item type, descending.
    ItemRuntimeComparer() = default;
    // Sort by the type, descending unless told otherwise.
    explicit ItemRuntimeComparer(ItemSortType sortType, bool descending = true) : sortType_(sortType), descending_(descending) {}

    // Below 0: a goes before b; 0: either order; above 0: b goes first.
    int Compare(const ItemDataRuntime& a, const ItemDataRuntime& b) const;

private:
    int CompareKeys(const ItemDataRuntime& a, const ItemDataRuntime& b) const;

    ItemSortType sortType_ = ItemSortType::ItemType;
    bool descending_ = true;
};

/*
 * Extends the base item record with an inventory slot number and joins both field lists, so the
 * whole is walked as one record.
 */
#pragma once
#include "game/data/BaseItemSaveData.h"

#include <string>
#include <tuple>
#include <utility>

// A saved item in an inventory slot.
struct ItemDataSaveData : BaseItemSaveData {
    int ItemSlot = 0;

    ItemDataSaveData() = default;
    ItemDataSaveData(std::string itemID, int itemSlot) : BaseItemSaveData(std::move(itemID)), ItemSlot(itemSlot) {}

    static constexpr auto Fields()
    {
        // The inherited fields come first and ItemSlot follows them.
        return std::tuple_cat(BaseItemSaveData::Fields(), std::tuple{RecordField{"ItemSlot", &ItemDataSaveData::ItemSlot}});
    }
    bool operator==(const ItemDataSaveData&) const = default;
};

#pragma once
#include "game/data/RecordField.h"

#include <string>
#include <tuple>
#include <utility>

// Base of the saved item records: the item ID.
struct BaseItemSaveData {
    std::string ItemID;

    BaseItemSaveData() = default;
    explicit BaseItemSaveData(std::string itemID) : ItemID(std::move(itemID)) {}

    static constexpr auto Fields() { return std::tuple{RecordField{"ItemID", &BaseItemSaveData::ItemID}}; }
    bool operator==(const BaseItemSaveData&) const = default;
};

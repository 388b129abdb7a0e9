/*
 * Stores a chest as its ID plus a list of item records, and pairs both members with their record
 * keys in Fields() so generic code can walk them.
 */
#pragma once
#include "game/data/ItemDataWithPropertiesSaveData.h"
#include "game/data/RecordField.h"

#include <string>
#include <tuple>
#include <vector>

// The contents of one chest.
struct ChestSaveData {
    std::string ChestID;
    std::vector<ItemDataWithPropertiesSaveData> ListChestItem;

    static constexpr auto Fields()
    {
        return std::tuple{RecordField{"ChestID", &ChestSaveData::ChestID}, RecordField{"ListChestItem", &ChestSaveData::ListChestItem}};
    }
    bool operator==(const ChestSaveData&) const = default;
};

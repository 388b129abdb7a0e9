#pragma once
#include "game/data/ItemDataSaveData.h"

#include <string>
#include <tuple>
#include <utility>

// A saved item in an inventory slot with its property text (a jar's is monster ID and tier joined by "|").
struct ItemDataWithPropertiesSaveData : ItemDataSaveData {
    std::string ItemProperties;

    ItemDataWithPropertiesSaveData() = default;
    ItemDataWithPropertiesSaveData(std::string itemID, int itemSlot, std::string itemProperties)
        : ItemDataSaveData(std::move(itemID), itemSlot), ItemProperties(std::move(itemProperties))
    {
    }

    static constexpr auto Fields()
    {
        return std::tuple_cat(ItemDataSaveData::Fields(),
                              std::tuple{RecordField{"ItemProperties", &ItemDataWithPropertiesSaveData::ItemProperties}});
    }
    bool operator==(const ItemDataWithPropertiesSaveData&) const = default;
};

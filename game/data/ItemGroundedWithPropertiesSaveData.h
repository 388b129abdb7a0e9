/*
 * Adds property text to the placed-item record and appends it to the inherited field list, after
 * the ID and the placement.
 */
#pragma once
#include "game/data/ItemGroundedSaveData.h"

#include <string>
#include <tuple>
#include <utility>

#include <glm/vec3.hpp>

// A saved item placed in the world with its property text; the key is spelled "ItemPropeties".
struct ItemGroundedWithPropertiesSaveData : ItemGroundedSaveData {
    std::string ItemPropeties;

    ItemGroundedWithPropertiesSaveData() = default;
    ItemGroundedWithPropertiesSaveData(std::string itemID, glm::vec3 localPosition, glm::vec3 localEulerAngle, std::string itemPropeties)
        : ItemGroundedSaveData(std::move(itemID), localPosition, localEulerAngle), ItemPropeties(std::move(itemPropeties))
    {
    }

    static constexpr auto Fields()
    {
        // The string is the record key, so changing its spelling would stop it matching records
        // written under this one.
        return std::tuple_cat(ItemGroundedSaveData::Fields(),
                              std::tuple{RecordField{"ItemPropeties", &ItemGroundedWithPropertiesSaveData::ItemPropeties}});
    }
    // The comparison covers the inherited members too, and positions and rotations must match
    // exactly, without a tolerance.
    bool operator==(const ItemGroundedWithPropertiesSaveData&) const = default;
};

/*
 * Extends the base item record with a placement, so an item standing in the world is kept as its
 * ID plus two local vectors. Fields() appends both to the inherited list.
 */
#pragma once
#include "game/data/BaseItemSaveData.h"

#include <string>
#include <tuple>
#include <utility>

#include <glm/vec3.hpp>

// A saved item placed in the world, with its local position and rotation.
struct ItemGroundedSaveData : BaseItemSaveData {
    // Both vectors start at zero, so a default-made record means no offset and no rotation.
    glm::vec3 LocalPosition{0.0f};
    glm::vec3 LocalEulerAngle{0.0f};

    ItemGroundedSaveData() = default;
    ItemGroundedSaveData(std::string itemID, glm::vec3 localPosition, glm::vec3 localEulerAngle)
        : BaseItemSaveData(std::move(itemID)), LocalPosition(localPosition), LocalEulerAngle(localEulerAngle)
    {
    }

    static constexpr auto Fields()
    {
        using S = ItemGroundedSaveData;
        return std::tuple_cat(BaseItemSaveData::Fields(), std::tuple{RecordField{"LocalPosition", &S::LocalPosition},
                                                                     RecordField{"LocalEulerAngle", &S::LocalEulerAngle}});
    }
    bool operator==(const ItemGroundedSaveData&) const = default;
};

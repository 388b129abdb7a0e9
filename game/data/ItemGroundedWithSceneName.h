/*
 * Groups placed-item records under the name of their scene and lists both members in Fields().
 * Equality compares the lists in order, so the same items in another order count as different.
 */
#pragma once
#include "game/data/ItemGroundedWithPropertiesSaveData.h"
#include "game/data/RecordField.h"

#include <string>
#include <tuple>
#include <vector>

// The items placed in one scene.
struct ItemGroundedWithSceneName {
    std::string sceneName;
    std::vector<ItemGroundedWithPropertiesSaveData> groundItemList;

    static constexpr auto Fields()
    {
        return std::tuple{RecordField{"sceneName", &ItemGroundedWithSceneName::sceneName},
                          RecordField{"groundItemList", &ItemGroundedWithSceneName::groundItemList}};
    }
    bool operator==(const ItemGroundedWithSceneName&) const = default;
};

/*
 * Keeps a discovered flag under a monster's ID, false until set; Fields gives both JSON keys, and
 * equality compares both members.
 */
#pragma once
#include "game/data/RecordField.h"

#include <string>
#include <tuple>

// Whether one monster has been discovered.
struct SaveMonsterDiscoverData {
    std::string monsterID;
    bool isDiscovered = false;

    static constexpr auto Fields()
    {
        return std::tuple{RecordField{"monsterID", &SaveMonsterDiscoverData::monsterID},
                          RecordField{"isDiscovered", &SaveMonsterDiscoverData::isDiscovered}};
    }
    bool operator==(const SaveMonsterDiscoverData&) const = default;
};

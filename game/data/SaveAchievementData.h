/*
 * Keeps an achievement's progress and claimed flag under its ID; a new entry starts at 0 and
 * unclaimed, and Fields gives the JSON key of each member.
 */
#pragma once
#include "game/data/RecordField.h"

#include <string>
#include <tuple>

// Saved progress of one achievement.
struct SaveAchievementData {
    std::string id;
    int progress = 0;
    bool claimed = false;

    static constexpr auto Fields()
    {
        return std::tuple{RecordField{"id", &SaveAchievementData::id}, RecordField{"progress", &SaveAchievementData::progress},
                          RecordField{"claimed", &SaveAchievementData::claimed}};
    }
    bool operator==(const SaveAchievementData&) const = default;
};

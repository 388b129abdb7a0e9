/*
 * Keeps a quest's progress count and its claimed flag under the quest's ID; Fields gives the JSON
 * keys, and equality compares the three members.
 */
#pragma once
#include "game/data/RecordField.h"

#include <string>
#include <tuple>

// Saved progress of one quest.
struct Quest_Data {
    std::string questID;
    int currProgress = 0;
    bool isClaimed = false;

    static constexpr auto Fields()
    {
        return std::tuple{RecordField{"questID", &Quest_Data::questID}, RecordField{"currProgress", &Quest_Data::currProgress},
                          RecordField{"isClaimed", &Quest_Data::isClaimed}};
    }
    bool operator==(const Quest_Data&) const = default;
};

#pragma once
#include "game/data/RecordField.h"

#include <string>
#include <tuple>

// Growth of one farm plot.
struct LandSaveData {
    std::string landID;
    float currentDuration = 0.0f;
    // Item ID of the planted seed; empty in records written before it was saved.
    std::string seedItemID;

    static constexpr auto Fields()
    {
        return std::tuple{RecordField{"landID", &LandSaveData::landID}, RecordField{"currentDuration", &LandSaveData::currentDuration},
                          RecordField{"seedItemID", &LandSaveData::seedItemID}};
    }
    bool operator==(const LandSaveData&) const = default;
};

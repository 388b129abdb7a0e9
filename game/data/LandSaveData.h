#pragma once
#include "game/data/RecordField.h"

#include <string>
#include <tuple>

// Growth of one farm plot.
struct LandSaveData {
    std::string landID;
    float currentDuration = 0.0f;

    static constexpr auto Fields()
    {
        return std::tuple{RecordField{"landID", &LandSaveData::landID}, RecordField{"currentDuration", &LandSaveData::currentDuration}};
    }
    bool operator==(const LandSaveData&) const = default;
};

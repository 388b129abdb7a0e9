#pragma once
#include "game/data/RecordField.h"

#include <string>
#include <tuple>

// One named cooldown and the seconds it has run so far.
struct CooldownSaveData {
    std::string cooldownID;
    float timer = 0.0f;

    static constexpr auto Fields()
    {
        return std::tuple{RecordField{"cooldownID", &CooldownSaveData::cooldownID}, RecordField{"timer", &CooldownSaveData::timer}};
    }
    bool operator==(const CooldownSaveData&) const = default;
};

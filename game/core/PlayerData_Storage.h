#pragma once
#include "game/core/BattleMonsterCupSaveData.h"
#include "game/core/ChestSaveData.h"
#include "game/core/ClaimItem.h"
#include "game/core/CooldownSaveData.h"
#include "game/core/ItemDataWithPropertiesSaveData.h"
#include "game/core/ItemGroundedWithSceneName.h"
#include "game/core/LandSaveData.h"
#include "game/core/PaintableSurfaceSaveData.h"
#include "game/core/PlayerRecordFields.h"
#include "game/core/Quest_Data.h"
#include "game/core/RecordField.h"
#include "game/core/SaveAchievementData.h"
#include "game/core/SaveDisplayCaseData.h"
#include "game/core/SaveMonsterDiscoverData.h"

#include <string>
#include <tuple>
#include <vector>

#include <glm/vec3.hpp>

// The saved player record, written as one JSON object with its fields in the order of
// PlayerRecordFields.h. Members start empty; the save store sets the game's defaults.
struct PlayerData_Storage {
#define QUORVIX_RECORD_MEMBER(type, key, model, value, copy) type key{};
    QUORVIX_PLAYER_RECORD_FIELDS(QUORVIX_RECORD_MEMBER)
#undef QUORVIX_RECORD_MEMBER

    static constexpr auto Fields()
    {
#define QUORVIX_RECORD_FIELD(type, key, model, value, copy) std::tuple{RecordField{#key, &PlayerData_Storage::key}},
        return std::tuple_cat(QUORVIX_PLAYER_RECORD_FIELDS(QUORVIX_RECORD_FIELD) std::tuple<>{});
#undef QUORVIX_RECORD_FIELD
    }
    bool operator==(const PlayerData_Storage&) const = default;
};

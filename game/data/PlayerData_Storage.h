#pragma once
#include "game/data/BattleMonsterCupSaveData.h"
#include "game/data/ChestSaveData.h"
#include "game/data/ClaimItem.h"
#include "game/data/CooldownSaveData.h"
#include "game/data/ItemDataWithPropertiesSaveData.h"
#include "game/data/ItemGroundedWithSceneName.h"
#include "game/data/LandSaveData.h"
#include "game/data/MiniQuestSaveData.h"
#include "game/data/PaintableSurfaceSaveData.h"
#include "game/data/PlayerRecordFields.h"
#include "game/data/Quest_Data.h"
#include "game/data/RecordField.h"
#include "game/data/SaveAchievementData.h"
#include "game/data/SaveDisplayCaseData.h"
#include "game/data/SaveMonsterDiscoverData.h"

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

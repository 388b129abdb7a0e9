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
#include "game/core/SaveAchievementData.h"
#include "game/core/SaveDisplayCaseData.h"
#include "game/core/SaveMonsterDiscoverData.h"

#include <string>
#include <vector>

#include <glm/vec3.hpp>

// The working copy of the saved player record that the save store holds and the managers read and
// fill: one member per record field (PlayerRecordFields.h names them, with their meanings), each
// starting at the store's default after a reset.
struct SavedModel {
    // The earliest date as the daily quest logic writes it.
    static constexpr const char* kEarliestDateText = "0001-01-01 00:00:00";

#define QUORVIX_SAVED_MODEL_MEMBER(type, key, model, value, copy) type model = value;
    QUORVIX_PLAYER_RECORD_FIELDS(QUORVIX_SAVED_MODEL_MEMBER)
#undef QUORVIX_SAVED_MODEL_MEMBER
};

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
#include "game/data/SaveAchievementData.h"
#include "game/data/SaveDisplayCaseData.h"
#include "game/data/SaveMonsterDiscoverData.h"

#include <string>
#include <vector>

#include <glm/vec3.hpp>

// The working copy of the saved player record that the save store holds and the managers read and
// fill: one member per record field (PlayerRecordFields.h names them, with their meanings), each
// starting at the store's default after a reset.
struct SavedModel {
    // The earliest date as the daily quest writes its claim time: UTC in ISO 8601.
    static constexpr const char* kEarliestDateText = "0001-01-01T00:00:00Z";

#define QUORVIX_SAVED_MODEL_MEMBER(type, key, model, value, copy) type model = value;
    QUORVIX_PLAYER_RECORD_FIELDS(QUORVIX_SAVED_MODEL_MEMBER)
#undef QUORVIX_SAVED_MODEL_MEMBER
};

#pragma once
#include "game/core/BattleMonsterCupSaveData.h"
#include "game/core/ChestSaveData.h"
#include "game/core/ClaimItem.h"
#include "game/core/CooldownSaveData.h"
#include "game/core/ItemDataWithPropertiesSaveData.h"
#include "game/core/ItemGroundedWithSceneName.h"
#include "game/core/LandSaveData.h"
#include "game/core/PaintableSurfaceSaveData.h"
#include "game/core/Quest_Data.h"
#include "game/core/RecordField.h"
#include "game/core/SaveAchievementData.h"
#include "game/core/SaveDisplayCaseData.h"
#include "game/core/SaveMonsterDiscoverData.h"

#include <glm/vec3.hpp>

#include <string>
#include <tuple>
#include <vector>

// The saved player record, written as one JSON object with its fields in this order.
// Members start empty; the save store sets the game's defaults.
struct PlayerData_Storage {
    bool isGuestSignIn = false;
    std::string name;
    float money = 0.0f;
    float moneyMp = 0.0f;
    int mainQuestCompleted = 0;
    std::vector<Quest_Data> questDataList;
    float bgmVol = 0.0f;
    float sfxVol = 0.0f;
    int graphicQuality = 0;
    int textureQuality = 0;
    int antiAliasing = 0;
    int lighting = 0;
    int postProcess = 0;
    int shadow = 0;
    int viewDistance = 0;
    float renderscale = 0.0f;
    int resolution = 0;
    bool fullScreen = false;
    float camSensitivity = 0.0f;
    float currTime = 0.0f;
    int languageUsed = 0;  // GameLanguage
    std::string timeStamp;  // "dd-MM-yyyy"
    std::vector<std::string> purchasedIAPList;
    std::vector<ClaimItem> claimItemList;
    std::vector<std::string> redeemedCodesList;
    std::vector<std::string> buyableUnlockedList;
    glm::vec3 playerMarkerPos{0.0f};
    std::string playerQuestMarkerTargetID;
    std::string playerMarkerSceneNameLocation;
    float moneyTicket = 0.0f;
    std::string dailyQuestTimestamp;
    int activeDailyQuestIdx = 0;
    std::vector<int> dailyQuestProgress;
    bool isCurrDailyQuestClaimed = false;
    int sideQuestCompleted = 0;
    int miniQuestCompleted = 0;
    int dailyQuestCompleted = 0;
    std::vector<SaveAchievementData> achievementDataList;
    std::vector<std::string> easterEggList;
    std::vector<int> claimedDLCList;
    int adCounter = 0;
    std::string adTimeStamp;
    std::vector<std::string> unlockedMuseumRoomList;
    std::vector<SaveDisplayCaseData> displayCaseDataList;
    std::vector<SaveMonsterDiscoverData> dictMonsterDiscover;
    float museumTotalRating = 0.0f;
    std::vector<PaintableSurfaceSaveData> paintableSurfaceDataList;
    int bagItemSlotAmount = 0;
    std::vector<ItemDataWithPropertiesSaveData> handItemsList;
    std::vector<ItemDataWithPropertiesSaveData> globalBagItemsList;
    std::vector<ItemGroundedWithSceneName> groundItemsList;
    std::vector<ChestSaveData> chestDataList;
    std::vector<LandSaveData> landPlantList;
    std::vector<CooldownSaveData> cooldownsList;
    std::vector<BattleMonsterCupSaveData> battleMonsterDataList;

    static constexpr auto Fields() {
        using S = PlayerData_Storage;
        return std::tuple{RecordField{"isGuestSignIn", &S::isGuestSignIn},
                          RecordField{"name", &S::name},
                          RecordField{"money", &S::money},
                          RecordField{"moneyMp", &S::moneyMp},
                          RecordField{"mainQuestCompleted", &S::mainQuestCompleted},
                          RecordField{"questDataList", &S::questDataList},
                          RecordField{"bgmVol", &S::bgmVol},
                          RecordField{"sfxVol", &S::sfxVol},
                          RecordField{"graphicQuality", &S::graphicQuality},
                          RecordField{"textureQuality", &S::textureQuality},
                          RecordField{"antiAliasing", &S::antiAliasing},
                          RecordField{"lighting", &S::lighting},
                          RecordField{"postProcess", &S::postProcess},
                          RecordField{"shadow", &S::shadow},
                          RecordField{"viewDistance", &S::viewDistance},
                          RecordField{"renderscale", &S::renderscale},
                          RecordField{"resolution", &S::resolution},
                          RecordField{"fullScreen", &S::fullScreen},
                          RecordField{"camSensitivity", &S::camSensitivity},
                          RecordField{"currTime", &S::currTime},
                          RecordField{"languageUsed", &S::languageUsed},
                          RecordField{"timeStamp", &S::timeStamp},
                          RecordField{"purchasedIAPList", &S::purchasedIAPList},
                          RecordField{"claimItemList", &S::claimItemList},
                          RecordField{"redeemedCodesList", &S::redeemedCodesList},
                          RecordField{"buyableUnlockedList", &S::buyableUnlockedList},
                          RecordField{"playerMarkerPos", &S::playerMarkerPos},
                          RecordField{"playerQuestMarkerTargetID", &S::playerQuestMarkerTargetID},
                          RecordField{"playerMarkerSceneNameLocation", &S::playerMarkerSceneNameLocation},
                          RecordField{"moneyTicket", &S::moneyTicket},
                          RecordField{"dailyQuestTimestamp", &S::dailyQuestTimestamp},
                          RecordField{"activeDailyQuestIdx", &S::activeDailyQuestIdx},
                          RecordField{"dailyQuestProgress", &S::dailyQuestProgress},
                          RecordField{"isCurrDailyQuestClaimed", &S::isCurrDailyQuestClaimed},
                          RecordField{"sideQuestCompleted", &S::sideQuestCompleted},
                          RecordField{"miniQuestCompleted", &S::miniQuestCompleted},
                          RecordField{"dailyQuestCompleted", &S::dailyQuestCompleted},
                          RecordField{"achievementDataList", &S::achievementDataList},
                          RecordField{"easterEggList", &S::easterEggList},
                          RecordField{"claimedDLCList", &S::claimedDLCList},
                          RecordField{"adCounter", &S::adCounter},
                          RecordField{"adTimeStamp", &S::adTimeStamp},
                          RecordField{"unlockedMuseumRoomList", &S::unlockedMuseumRoomList},
                          RecordField{"displayCaseDataList", &S::displayCaseDataList},
                          RecordField{"dictMonsterDiscover", &S::dictMonsterDiscover},
                          RecordField{"museumTotalRating", &S::museumTotalRating},
                          RecordField{"paintableSurfaceDataList", &S::paintableSurfaceDataList},
                          RecordField{"bagItemSlotAmount", &S::bagItemSlotAmount},
                          RecordField{"handItemsList", &S::handItemsList},
                          RecordField{"globalBagItemsList", &S::globalBagItemsList},
                          RecordField{"groundItemsList", &S::groundItemsList},
                          RecordField{"chestDataList", &S::chestDataList},
                          RecordField{"landPlantList", &S::landPlantList},
                          RecordField{"cooldownsList", &S::cooldownsList},
                          RecordField{"battleMonsterDataList", &S::battleMonsterDataList}};
    }
    bool operator==(const PlayerData_Storage&) const = default;
};

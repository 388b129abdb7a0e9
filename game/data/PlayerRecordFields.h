#pragma once

// The fields of the saved player record, declared once, in the order of the record text. Each entry is
// X(type, record key and member, the SavedModel member, the store's default after a reset, copy), where
// copy says how the store reads the field from the record into its model: Always; Late (read only when
// the record text holds the key); Apart (the store reads it itself).
// clang-format off
#define QUORVIX_PLAYER_RECORD_FIELDS(X) \
    X(bool, isGuestSignIn, isGuestSignIn, false, Always)                               /* sign-in flag */ \
    X(std::string, name, playerName, "default-name", Always)                           /* the player's name */ \
    X(float, money, money, 0.0f, Always)                                                /* Lp balance as last collected */ \
    X(float, moneyMp, moneyMp, 0.0f, Always)                                            /* Crystal balance as last collected */ \
    X(int, mainQuestCompleted, mainQuestCompleted, 0, Always)                           /* count of completed main quests */ \
    X(std::vector<Quest_Data>, questDataList, questDataList, {}, Always)                /* progress of each quest */ \
    X(float, bgmVol, bgmVol, 0.75f, Apart)                                              /* music volume, property BGMVol; late */ \
    X(float, sfxVol, sfxVol, 1.0f, Apart)                                               /* sound-effect volume, property SFXVol; late */ \
    X(int, graphicQuality, graphicQuality, 2, Late)                                     /* graphics quality level */ \
    X(int, textureQuality, textureQuality, 1, Always)                                   /* texture quality level */ \
    X(int, antiAliasing, antiAliasing, 0, Always)                                       /* anti-aliasing level */ \
    X(int, lighting, lighting, 0, Always)                                               /* lighting level */ \
    X(int, postProcess, postProcess, 0, Always)                                         /* post-processing on (1) or off (0) */ \
    X(int, shadow, shadow, 0, Always)                                                   /* shadow quality level */ \
    X(int, viewDistance, viewDistance, 0, Always)                                       /* view-distance level */ \
    X(float, renderscale, renderscale, 0.5f, Always)                                    /* render scale factor */ \
    X(int, resolution, resolution, -1, Late)                                            /* chosen screen resolution; -1 for none */ \
    X(bool, fullScreen, fullScreen, true, Late)                                         /* full screen or windowed */ \
    X(float, camSensitivity, camSensitivity, 0.25f, Always)                             /* look sensitivity */ \
    X(float, currTime, currTime, 8.0f, Always)                                          /* time of day in hours */ \
    X(int, languageUsed, languageUsed, 0, Apart)                                        /* GameLanguage, property LanguageUsed */ \
    X(std::string, timeStamp, timeStamp, {}, Apart)                                     /* local date of the last write, "dd-MM-yyyy" */ \
    X(std::vector<std::string>, purchasedIAPList, purchasedIAPList, {}, Always)         /* purchases */ \
    X(std::vector<ClaimItem>, claimItemList, claimItemList, {}, Always)                 /* items claimed once */ \
    X(std::vector<std::string>, redeemedCodesList, redeemedCodesList, {}, Always)       /* redeemed codes */ \
    X(std::vector<std::string>, buyableUnlockedList, buyableUnlockedList, {}, Always)   /* ids of things unlocked by buying them */ \
    X(glm::vec3, playerMarkerPos, playerMarkerPos, {}, Always)                          /* position of the player's map marker */ \
    X(std::string, playerQuestMarkerTargetID, playerQuestMarkerTargetID, {}, Always)    /* quest target of the marker; empty: free */ \
    X(std::string, playerMarkerSceneNameLocation, playerMarkerSceneNameLocation, {}, Always) /* scene of the marker */ \
    X(float, moneyTicket, moneyTicket, 0.0f, Always)                                    /* a third balance */ \
    X(std::string, dailyQuestTimestamp, dailyQuestTimestamp, SavedModel::kEarliestDateText, Late) /* last daily-quest claim */ \
    X(int, activeDailyQuestIdx, activeDailyQuestIdx, -1, Always)                        /* active daily quest; -1 for none */ \
    X(std::vector<int>, dailyQuestProgress, dailyQuestProgress, {}, Always)             /* progress values of the daily quest */ \
    X(bool, isCurrDailyQuestClaimed, isCurrDailyQuestClaimed, false, Always)            /* the current daily quest is claimed */ \
    X(int, sideQuestCompleted, sideQuestCompleted, 0, Always)                           /* count of completed side quests */ \
    X(int, miniQuestCompleted, miniQuestCompleted, 0, Always)                           /* count of claimed mini-quests */ \
    X(std::vector<MiniQuestSaveData>, activeMiniQuestList, activeMiniQuestList, {}, Always) /* accepted mini-quests */ \
    X(int, dailyQuestCompleted, dailyQuestCompleted, 0, Always)                         /* count of completed daily quests */ \
    X(std::vector<SaveAchievementData>, achievementDataList, achievementDataList, {}, Always) /* achievements */ \
    X(std::vector<std::string>, easterEggList, easterEggList, {}, Always)               /* one-time interactions already used */ \
    X(std::vector<int>, claimedDLCList, claimedDLCList, {}, Always)                     /* claimed downloadable content */ \
    X(int, adCounter, adCounter, 0, Always)                                             /* advertisement counter */ \
    X(std::string, adTimeStamp, adTimeStamp, {}, Always)                                /* time stamp of the advertisement counter */ \
    X(std::vector<std::string>, unlockedMuseumRoomList, unlockedMuseumRoomList, {}, Always) /* ids of unlocked museum rooms */ \
    X(std::vector<SaveDisplayCaseData>, displayCaseDataList, displayCaseDataList, {}, Always) /* display cases */ \
    X(std::vector<SaveMonsterDiscoverData>, dictMonsterDiscover, monsterDiscoverDataList, {}, Always) /* discovered monsters */ \
    X(float, museumTotalRating, museumTotalRating, 0.0f, Always)                        /* museum popularity rating */ \
    X(std::vector<PaintableSurfaceSaveData>, paintableSurfaceDataList, paintableSurfaceDataList, {}, Always) /* painted surfaces */ \
    X(int, bagItemSlotAmount, bagItemSlotAmount, 50, Always)                            /* number of slots of the global bag */ \
    X(std::vector<ItemDataWithPropertiesSaveData>, handItemsList, handItemsList, {}, Always) /* items of the hand hotbar */ \
    X(std::vector<ItemDataWithPropertiesSaveData>, globalBagItemsList, globalBagItemsList, {}, Always) /* items of the bag */ \
    X(std::vector<ItemGroundedWithSceneName>, groundItemsList, groundItemsList, {}, Always) /* items placed in the world, per scene */ \
    X(std::vector<ChestSaveData>, chestDataList, chestDataList, {}, Always)             /* chest contents */ \
    X(std::vector<LandSaveData>, landPlantList, landPlantList, {}, Always)              /* farm plots */ \
    X(std::vector<CooldownSaveData>, cooldownsList, cooldownsList, {}, Always)          /* named cooldowns */ \
    X(std::vector<BattleMonsterCupSaveData>, battleMonsterDataList, battleMonsterDataList, {}, Always) /* battle cups */
// clang-format on

/*
 * Gives the tests one list of the record's top-level keys and a way to pull the same kind of list
 * out of a written text. Comparing the two as vectors checks names, count and order in one step,
 * so a key that is missing, added, renamed or moved makes them unequal. Expected is written out by
 * hand instead of being taken from the codec, so a change to the codec does not silently change
 * what the tests ask for.
 */
#pragma once
#include "game/core/save/RecordJson.h"

#include <string>
#include <vector>

// The top-level keys of the saved record text.
class RecordKeys {
public:
    // The 55 keys every record text holds, in their order.
    static const std::vector<std::string>& Expected()
    {
        // Built on the first call and shared by later ones. The position of each entry matters as
        // much as its name: "moneyTicket", for instance, stands after the player marker keys and
        // not beside "money". When the codec gains a top-level field, its key goes in here at the
        // place where it is written.
        static const std::vector<std::string> keys = {"isGuestSignIn",
                                                      "name",
                                                      "money",
                                                      "moneyMp",
                                                      "mainQuestCompleted",
                                                      "questDataList",
                                                      "bgmVol",
                                                      "sfxVol",
                                                      "graphicQuality",
                                                      "textureQuality",
                                                      "antiAliasing",
                                                      "lighting",
                                                      "postProcess",
                                                      "shadow",
                                                      "viewDistance",
                                                      "renderscale",
                                                      "resolution",
                                                      "fullScreen",
                                                      "camSensitivity",
                                                      "currTime",
                                                      "languageUsed",
                                                      "timeStamp",
                                                      "purchasedIAPList",
                                                      "claimItemList",
                                                      "redeemedCodesList",
                                                      "buyableUnlockedList",
                                                      "playerMarkerPos",
                                                      "playerQuestMarkerTargetID",
                                                      "playerMarkerSceneNameLocation",
                                                      "moneyTicket",
                                                      "dailyQuestTimestamp",
                                                      "activeDailyQuestIdx",
                                                      "dailyQuestProgress",
                                                      "isCurrDailyQuestClaimed",
                                                      "sideQuestCompleted",
                                                      "miniQuestCompleted",
                                                      "activeMiniQuestList",
                                                      "dailyQuestCompleted",
                                                      "achievementDataList",
                                                      "easterEggList",
                                                      "claimedDLCList",
                                                      "adCounter",
                                                      "adTimeStamp",
                                                      "unlockedMuseumRoomList",
                                                      "displayCaseDataList",
                                                      "dictMonsterDiscover",
                                                      "museumTotalRating",
                                                      "paintableSurfaceDataList",
                                                      "bagItemSlotAmount",
                                                      "handItemsList",
                                                      "globalBagItemsList",
                                                      "groundItemsList",
                                                      "chestDataList",
                                                      "landPlantList",
                                                      "cooldownsList",
                                                      "battleMonsterDataList"};
        // The vector lives until the program ends, so callers may hold on to the reference.
        return keys;
    }
    // The keys of a record text, in the order written.
    static std::vector<std::string> Of(const std::string& text)
    {
        // The result shows the written order only because RecordJson keeps members in the order it
        // reads them. With a type that sorts its keys, "bgmVol" would come before "isGuestSignIn"
        // whatever the text said.
        const RecordJson json = RecordJson::parse(text);
        std::vector<std::string> keys;
        // Only the outermost object is walked. For {"b":1,"a":{"c":2}} the result is "b", "a",
        // without the nested "c"; for {} it is empty.
        for (const auto& item : json.items()) keys.push_back(item.key());
        return keys;
    }
};

/*
 * Checks that a PlayerData_Storage survives being written as JSON text and read back, and pins
 * down what Read does with damaged or foreign text. The writing tests compare key order and exact
 * fragments, and the round trip compares the record, the reported keys and a second writing. The
 * failure tests separate two outcomes: text that does not parse to an object makes Read return
 * false, while a bad value inside a readable object costs only that value. Details::presentKeys
 * names the keys that were usable, so a missing field can be told from a stored zero.
 */
#include "game/core/save/PlayerRecordCodec.h"

#include "RecordKeys.h"
#include "game/core/save/RecordJson.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Every field set, each to a value of its own, with awkward floats and texts.
PlayerData_Storage PopulatedRecord()
{
    PlayerData_Storage r;
    r.isGuestSignIn = true;
    // Mixes characters that JSON must escape with 0x7f, which it may hold as it is. The space
    // after \x07 ends the hex escape, which would otherwise take in the "de" of "del".
    r.name = "Quote \" backslash \\ tab \t newline \n bell \x07 del \x7f";
    r.money = 0.1f;
    r.moneyMp = 1e-7f;
    r.mainQuestCompleted = 3;
    r.questDataList = {{"q-1", 4, true}, {"q-2", -1, false}};
    r.bgmVol = 0.75f;
    r.sfxVol = 0.33333334f;
    r.graphicQuality = 2;
    r.textureQuality = 1;
    r.antiAliasing = 4;
    r.lighting = 5;
    r.postProcess = 1;
    r.shadow = 6;
    r.viewDistance = 7;
    r.renderscale = 0.5f;
    r.resolution = -1;
    r.fullScreen = true;
    r.camSensitivity = 3.4e38f;
    r.currTime = 23.999998f;
    r.languageUsed = 1;
    r.timeStamp = "05-03-2025";
    r.purchasedIAPList = {"iap.small", ""};
    r.claimItemList = {{"gift", true}};
    r.redeemedCodesList = {"KODE-Ü"};
    r.buyableUnlockedList = {"room-a", "room-b"};
    // -0.0f equals 0.0f under ==, so the round trip checks its sign separately. 1e-45f rounds to
    // the smallest float above zero, and the last value needs all its digits to come back the
    // same.
    r.playerMarkerPos = {-0.0f, 1e-45f, -123456.79f};
    r.playerQuestMarkerTargetID = "Statue";
    r.playerMarkerSceneNameLocation = "Kota";
    // This is 2^24; the next whole number, 16777217, has no float of its own.
    r.moneyTicket = 16777216.0f;
    r.dailyQuestTimestamp = "1/1/0001 12:00:00 AM";
    r.activeDailyQuestIdx = -1;
    // The last entry is the smallest int, written as a subtraction because the literal 2147483648
    // does not fit an int.
    r.dailyQuestProgress = {0, 2147483647, -2147483647 - 1};
    r.isCurrDailyQuestClaimed = true;
    r.sideQuestCompleted = 8;
    r.miniQuestCompleted = 9;
    r.activeMiniQuestList = {{"mini-bounty-dimas", "npc-dimas-name", {1, 0.5f}, {2, 3}}};
    r.dailyQuestCompleted = 10;
    r.achievementDataList = {{"ach-1", 11, true}};
    r.easterEggList = {"egg"};
    r.claimedDLCList = {12, 13};
    r.adCounter = 14;
    r.adTimeStamp = "2025-03-05T10:00:00";
    r.unlockedMuseumRoomList = {"Ruang Utama"};
    r.displayCaseDataList = {{"case-1", "jar-1", "Monster langka 🐉", "m-1", 2, "ext-1", "int-1", {"ext-0", "ext-1"}, {"int-1"}}};
    r.dictMonsterDiscover = {{"m-1", true}, {"m-2", false}};
    r.museumTotalRating = 4.5f;
    r.paintableSurfaceDataList = {{"wall-1", "paint-red"}};
    r.bagItemSlotAmount = 50;
    r.handItemsList = {{"jar", 0, "m-1|2"}};
    r.globalBagItemsList = {{"seed", 15, ""}, {"rod", 16, "x"}};
    r.groundItemsList = {{"Museum", {{"lamp", {1.5f, -2.25f, 3.0f}, {0.0f, 90.0f, -45.5f}, "on"}}}, {"Kota", {}}};
    r.chestDataList = {{"chest-1", {{"coin", 1, "p"}}}};
    r.landPlantList = {{"plot-1", 12.75f, "seed-carrot"}};
    r.cooldownsList = {{"fishing", 59.9f}};
    r.battleMonsterDataList = {{"cup-gold", 3, true}};
    return r;
}

TEST(PlayerRecordCodecTest, EmptyRecordWritesEveryKeyInOrderWithoutWhitespace)
{
    const std::string text = PlayerRecordCodec::Write(PlayerData_Storage{});

    EXPECT_EQ(RecordKeys::Of(text), RecordKeys::Expected());
    // The search runs over string values too, so it only works on a record whose texts hold no
    // whitespace; the name in PopulatedRecord would fail it.
    EXPECT_EQ(text.find_first_of(" \t\r\n"), std::string::npos) << text;
    // The first fragment starts with the opening brace and the last ends with the closing one,
    // which ties them to the two ends of the text. Whole floats must keep their ".0".
    for (const char* fragment : {"{\"isGuestSignIn\":false,\"name\":\"\",\"money\":0.0,", "\"questDataList\":[],",
                                 "\"playerMarkerPos\":{\"x\":0.0,\"y\":0.0,\"z\":0.0},", "\"battleMonsterDataList\":[]}"}) {
        EXPECT_NE(text.find(fragment), std::string::npos) << fragment;
    }
}

TEST(PlayerRecordCodecTest, NestedRecordsWriteTheirKeysInOrderBaseFieldsFirst)
{
    const std::string text = PlayerRecordCodec::Write(PopulatedRecord());
    // Keys are compared letter by letter: hand items write "ItemProperties" and ground items
    // "ItemPropeties", so a change to either spelling fails here. The fragment with the timer
    // stops before its value, leaving the digits of 59.9f to the round trip.
    for (const char* fragment : {
             "\"questDataList\":[{\"questID\":\"q-1\",\"currProgress\":4,\"isClaimed\":true},",
             "\"handItemsList\":[{\"ItemID\":\"jar\",\"ItemSlot\":0,\"ItemProperties\":\"m-1|2\"}]",
             "{\"sceneName\":\"Museum\",\"groundItemList\":[{\"ItemID\":\"lamp\",\"LocalPosition\":{\"x\":1.5,\"y\":-2.25,"
             "\"z\":3.0},\"LocalEulerAngle\":{\"x\":0.0,\"y\":90.0,\"z\":-45.5},\"ItemPropeties\":\"on\"}]}",
             "{\"sceneName\":\"Kota\",\"groundItemList\":[]}",
             "\"chestDataList\":[{\"ChestID\":\"chest-1\",\"ListChestItem\":[{\"ItemID\":\"coin\",\"ItemSlot\":1,",
             "{\"displaycaseID\":\"case-1\",\"jarPrefabID\":\"jar-1\",\"descriptionString\":",
             "\"monsterTier\":2,\"currentExteriorID\":\"ext-1\",\"currentInteriorID\":\"int-1\","
             "\"unlockedExteriorSkins\":[\"ext-0\",\"ext-1\"],\"unlockedInteriorSkins\":[\"int-1\"]}",
             "\"cooldownsList\":[{\"cooldownID\":\"fishing\",\"timer\":",
             "\"battleMonsterDataList\":[{\"cupNameID\":\"cup-gold\",\"highestLevelCompletedIdx\":3,\"isRewardClaimed\":true}]}",
         }) {
        EXPECT_NE(text.find(fragment), std::string::npos) << fragment << "\nin " << text;
    }
}

TEST(PlayerRecordCodecTest, PopulatedRecordReadsBackUnchanged)
{
    const PlayerData_Storage record = PopulatedRecord();
    const std::string text = PlayerRecordCodec::Write(record);

    PlayerData_Storage back;
    // Starts non-empty so that a successful Read has to clear it.
    std::string error = "stale";
    PlayerRecordCodec::Details details;
    ASSERT_TRUE(PlayerRecordCodec::Read(text, back, error, details)) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(back, record);
    EXPECT_TRUE(std::signbit(back.playerMarkerPos.x));
    EXPECT_EQ(details.presentKeys.size(), 56u);
    // Writing the copy again also catches differences that == on the record does not see, such as
    // the sign of a zero.
    EXPECT_EQ(PlayerRecordCodec::Write(back), text);
}

TEST(PlayerRecordCodecTest, OnlyKeysOfTheObjectAreReportedPresent)
{
    RecordJson old = RecordJson::parse(PlayerRecordCodec::Write(PopulatedRecord()));
    const std::vector<std::string> late = {"bgmVol", "sfxVol", "graphicQuality", "fullScreen", "resolution", "dailyQuestTimestamp"};
    // Six of the 56 keys go, which leaves the 50 counted below. The two replaced values keep their
    // own keys present.
    for (const auto& key : late) old.erase(key);
    // Late keys inside texts must not count as present.
    old["name"] = "bgmVol sfxVol";
    old["easterEggList"] = {"\"fullScreen\":true", "graphicQuality"};

    PlayerData_Storage back;
    std::string error;
    PlayerRecordCodec::Details details;
    ASSERT_TRUE(PlayerRecordCodec::Read(old.dump(), back, error, details));
    for (const auto& key : late) EXPECT_EQ(details.presentKeys.count(key), 0u) << key;
    EXPECT_EQ(details.presentKeys.size(), 50u);
    // An absent field holds the empty value of a fresh PlayerData_Storage, not the 0.75f that
    // PopulatedRecord had.
    EXPECT_EQ(back.bgmVol, 0.0f);
    EXPECT_FALSE(back.fullScreen);
    EXPECT_EQ(back.money, 0.1f);
}

TEST(PlayerRecordCodecTest, TextThatIsNotAnObjectIsRefusedAndLeavesAnEmptyRecord)
{
    // Besides broken syntax, this lists valid JSON that is not an object, text after the end, and
    // a byte that is not UTF-8. 1e39 is above the largest float, about 3.4e38, and refuses the
    // whole text instead of emptying one field.
    for (const char* text :
         {"", "{", "{\"money\":}", "[1,2]", "42", "\"record\"", "null", "{\"money\":1} trailing", "\xFF{}", "{\"money\":1e39}"}) {
        // The record and the key set start filled, so the checks show that a refused Read resets
        // both and leaves nothing from an earlier use.
        PlayerData_Storage out = PopulatedRecord();
        std::string error;
        PlayerRecordCodec::Details details;
        details.presentKeys = {"stale"};
        EXPECT_FALSE(PlayerRecordCodec::Read(text, out, error, details)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(out, PlayerData_Storage{}) << text;
        EXPECT_TRUE(details.presentKeys.empty()) << text;
    }
    std::string error;
    PlayerData_Storage out;
    PlayerRecordCodec::Read("{\"money\": }", out, error);
    // Counting from 1, the brace stands at column 11 of {"money": }: the quoted key takes 2 to 8,
    // the colon 9 and the space 10.
    EXPECT_NE(error.find("column 11"), std::string::npos) << error;
}

TEST(PlayerRecordCodecTest, ValueOfTheWrongKindLeavesItsFieldEmptyAndTheRestIsRead)
{
    // The integer cases include a fraction and values just outside int: 4294967296 is 2^32, which
    // would turn into 0 if cut to 32 bits, and -2147483649 is one below the minimum.
    for (const char* field : {"\"money\":\"lots\"", "\"name\":5", "\"name\":null", "\"bagItemSlotAmount\":1.5",
                              "\"bagItemSlotAmount\":4294967296", "\"adCounter\":-2147483649", "\"fullScreen\":1", "\"questDataList\":{}",
                              "\"dailyQuestProgress\":\"1,2\"", "\"playerMarkerPos\":[1,2,3]", "\"groundItemsList\":true"}) {
        // The good value comes after the bad one, so it is read only if Read carries on past the
        // failure.
        const std::string text = std::string("{") + field + ",\"mainQuestCompleted\":7}";
        PlayerData_Storage out;
        std::string error;
        PlayerRecordCodec::Details details;
        ASSERT_TRUE(PlayerRecordCodec::Read(text, out, error, details)) << text;
        PlayerData_Storage expected;
        expected.mainQuestCompleted = 7;
        EXPECT_EQ(out, expected) << text;
        // A top-level key with a value of the wrong kind counts as absent, although it stands in
        // the text.
        EXPECT_EQ(details.presentKeys, std::set<std::string>{"mainQuestCompleted"}) << text;
    }
}

TEST(PlayerRecordCodecTest, BrokenListEntriesAndVectorPartsReadAsEmptyValuesInPlace)
{
    // The entry 1 is no object, so it becomes an empty quest at index 0 and "q" stays at index 1.
    // In the same way "x" becomes 0 between 5 and 6, and the position gets 0 for its missing x and
    // its unreadable z.
    const std::string text = "{\"questDataList\":[1,{\"questID\":\"q\",\"isClaimed\":\"yes\",\"extra\":[]}],"
                             "\"dailyQuestProgress\":[5,\"x\",6],\"playerMarkerPos\":{\"y\":2,\"z\":\"far\"},\"future\":{}}";
    PlayerData_Storage out;
    std::string error;
    PlayerRecordCodec::Details details;
    ASSERT_TRUE(PlayerRecordCodec::Read(text, out, error, details));
    EXPECT_EQ(out.questDataList, (std::vector<Quest_Data>{{}, {"q", 0, false}}));
    EXPECT_EQ(out.dailyQuestProgress, (std::vector<int>{5, 0, 6}));
    EXPECT_EQ(out.playerMarkerPos, glm::vec3(0.0f, 2.0f, 0.0f));
    // A list or vector with broken parts still counts as present, unlike a top-level value of the
    // wrong kind. The unknown key "future" is passed over without being reported.
    EXPECT_EQ(details.presentKeys, (std::set<std::string>{"questDataList", "dailyQuestProgress", "playerMarkerPos"}));
}

TEST(PlayerRecordCodecTest, IntegerIsAcceptedForAFloat)
{
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit integer. As a float it
    // rounds to 2^64, as does the literal it is compared with.
    const std::string text = "{\"money\":12,\"moneyMp\":-3,\"moneyTicket\":18446744073709551615,"
                             "\"cooldownsList\":[{\"cooldownID\":\"c\",\"timer\":30}]}";
    PlayerData_Storage out;
    std::string error;
    ASSERT_TRUE(PlayerRecordCodec::Read(text, out, error));
    EXPECT_EQ(out.money, 12.0f);
    EXPECT_EQ(out.moneyMp, -3.0f);
    EXPECT_EQ(out.moneyTicket, 18446744073709551615.0f);
    EXPECT_EQ(out.cooldownsList, (std::vector<CooldownSaveData>{{"c", 30.0f}}));
}

TEST(PlayerRecordCodecTest, FloatThatIsNotFiniteIsWrittenAsNullAndReadsBackAbsent)
{
    PlayerData_Storage record;
    // JSON has no form for NaN or infinity. Each is written as null, which Read treats as a value
    // of the wrong kind: the field ends at 0 and its key is not reported.
    record.money = std::nanf("");
    record.currTime = -HUGE_VALF;
    record.museumTotalRating = 2.5f;
    PlayerData_Storage back;
    std::string error;
    PlayerRecordCodec::Details details;
    ASSERT_TRUE(PlayerRecordCodec::Read(PlayerRecordCodec::Write(record), back, error, details));
    EXPECT_EQ(back.money, 0.0f);
    EXPECT_EQ(back.currTime, 0.0f);
    EXPECT_EQ(back.museumTotalRating, 2.5f);
    EXPECT_EQ(details.presentKeys.count("money") + details.presentKeys.count("currTime"), 0u);
}

TEST(PlayerRecordCodecTest, BytesThatAreNotUtf8AreWrittenAsReplacementCharacters)
{
    struct Case {
        std::string text;
        std::string readBack;
    };
    // U+FFFD encoded as UTF-8.
    const std::string replacement = "\xEF\xBF\xBD";
    // In each bad case every byte gets its own replacement, so the count equals the number of bad
    // bytes: \xED\xA0\x80 would be U+D800 and gives three, \xF4\x90\x80\x80 would be U+110000 and
    // gives four. The last case holds valid characters of two, three and four bytes, which must
    // pass unchanged.
    for (const Case& c : std::vector<Case>{
             {"ab\xFF", "ab" + replacement},
             {"\xC3", replacement}, // cut short
             {"\xC0\xAF", replacement + replacement}, // overlong
             {"\xED\xA0\x80", replacement + replacement + replacement}, // surrogate
             {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement}, // past U+10FFFF
             {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
         }) {
        PlayerData_Storage record;
        record.name = c.text;
        PlayerData_Storage back;
        std::string error;
        ASSERT_TRUE(PlayerRecordCodec::Read(PlayerRecordCodec::Write(record), back, error)) << error;
        EXPECT_EQ(back.name, c.readBack);
    }
}

} // namespace

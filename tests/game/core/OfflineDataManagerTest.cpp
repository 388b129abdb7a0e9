/*
 * Checks how the offline store loads, defaults, saves and protects the player's record. Most tests
 * put a record text into the preferences, start a store on it, and compare the store's fields or
 * the text it writes back. One fully populated record serves as the common input, and tests drop
 * or alter keys to reach the edge cases. The later tests cover merging of saved lists, the
 * connectivity check and the retry after a failed save. Where a test loops over several inputs, it
 * shuts the loop down at the end of each round so that every store starts anew.
 */
#include "RecordKeys.h"
#include "StoreTest.h"
#include "engine/core/LogCapture.h"
#include "game/core/save/RecordJson.h"
#include "game/core/save/SaveListMerge.h"
#include "game/interface/PlayerNotices.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Preferences;
using Store = OfflineDataManager;

// A record with every field away from the store's defaults, with awkward floats and texts.
PlayerData_Storage Populated()
{
    PlayerData_Storage r;
    r.isGuestSignIn = true;
    // Quotes, backslashes, a tab and non-ASCII letters all have to survive escaping in the written
    // text and come back identical.
    r.name = "Budi \"si \\ jago\" Ñandú 博物館 \u00e9\t";
    r.money = 0.1f;
    // 16777217 is 2^24 + 1, one more than float can represent exactly, so the literal is already
    // rounded to 16777216 here. The round trip must return that rounded value.
    r.moneyMp = 16777217.0f;
    r.mainQuestCompleted = 4;
    r.questDataList = {{"q-\"1\"", 3, true}, {"q-2", -1, false}};
    r.bgmVol = 0.1f;
    // This is below the smallest normal float, about 1.18e-38, so it is stored as a subnormal. A
    // writer or reader that flushes such values to zero would fail the comparison.
    r.sfxVol = 1e-38f;
    // Zero differs from the new-game default of 2, as false does from true for fullScreen below. A
    // stored zero or false must not be mistaken for a missing value.
    r.graphicQuality = 0;
    r.textureQuality = 3;
    r.antiAliasing = 2;
    r.lighting = 1;
    r.postProcess = 1;
    r.shadow = 3;
    r.viewDistance = 2;
    r.renderscale = 0.7f;
    r.resolution = 4;
    r.fullScreen = false;
    // The largest finite float; a text rounded upwards could read back as infinity.
    r.camSensitivity = 3.4028235e38f;
    r.currTime = 23.999998f;
    r.languageUsed = 1;
    r.timeStamp = "31-12-1999";
    r.purchasedIAPList = {"iap.big"};
    r.claimItemList = {{"hadiah", true}};
    r.redeemedCodesList = {"KODE\\1"};
    r.buyableUnlockedList = {"room-b"};
    // Negative zero, the smallest subnormal float and an ordinary fraction. Equality treats -0 and
    // 0 as the same, so the comparison does not prove that the sign is kept.
    r.playerMarkerPos = {-0.0f, 1e-45f, 12345.678f};
    r.playerQuestMarkerTargetID = "ch1Hena";
    r.playerMarkerSceneNameLocation = "Museum";
    r.moneyTicket = 2.5f;
    r.dailyQuestTimestamp = "2026-12-30 07:00:00";
    r.activeDailyQuestIdx = 2;
    r.dailyQuestProgress = {1, 0, 5};
    r.isCurrDailyQuestClaimed = true;
    // The three quest counters hold 5, 6 and 7, so two fields swapped in the codec would show up
    // as a difference.
    r.sideQuestCompleted = 5;
    r.miniQuestCompleted = 6;
    r.dailyQuestCompleted = 7;
    r.achievementDataList = {{"ach", 9, false}};
    r.easterEggList = {"egg"};
    r.claimedDLCList = {3};
    r.adCounter = 8;
    r.adTimeStamp = "ad";
    r.unlockedMuseumRoomList = {"room-1", "room-2"};
    r.displayCaseDataList = {{"case-1", "jar", "desc \"x\"", "mon", 2, "ext", "int", {"e1"}, {"i1", "i2"}}};
    r.dictMonsterDiscover = {{"mon", true}};
    r.museumTotalRating = 1234.5f;
    r.paintableSurfaceDataList = {{"wall", "paint-red"}};
    r.bagItemSlotAmount = 80;
    r.handItemsList = {{"jar", 0, "mon|2"}};
    r.globalBagItemsList = {{"lamp", 3, ""}, {"jar", 4, "mon|1"}};
    r.groundItemsList = {{"Town", {{"bench", {1.5f, 0.0f, -2.25f}, {0.0f, 90.0f, 0.0f}, "painted"}}}};
    r.chestDataList = {{"chest-1", {{"jar", 1, "x|1"}}}};
    r.landPlantList = {{"plot", 12.5f, "seed-pumpkin"}};
    r.cooldownsList = {{"fishing", 30.25f}};
    r.battleMonsterDataList = {{"cup-1", 2, true}};
    return r;
}

// Starts from the codec's own output, so apart from the removed keys the text has the names and
// value forms the store writes itself.
std::string WithoutKeys(const PlayerData_Storage& record, const std::vector<std::string>& keys)
{
    RecordJson json = RecordJson::parse(PlayerRecordCodec::Write(record));
    for (const auto& key : keys) json.erase(key);
    return json.dump();
}

// For these keys a missing or null value leaves the store's default in place. Other keys fall back
// to the type's empty value: without its key, textureQuality becomes 0, although a new game starts
// it at 1.
const std::vector<std::string> kLateKeys = {"bgmVol", "sfxVol", "graphicQuality", "resolution", "fullScreen", "dailyQuestTimestamp"};

class OfflineDataManagerTest : public StoreTest {
protected:
    // The connectivity test sets this variable and leaves it set, and the surrounding environment
    // might hold it too. Clearing it first keeps the override out of every other test.
    void SetUp() override { unsetenv(Store::kConnectivityUrlVariable); }
};

TEST_F(OfflineDataManagerTest, NewGameWritesTheDefaultsUnderAll55KeysInOrder)
{
    Store* store = MakeStore();
    Frames();
    ASSERT_TRUE(store->hasFinishedLoadSaveFile);
    store->SaveAllData(true, false, true);

    // Compares the list of keys in the stored text, so a key that is added, lost or moved fails
    // here even if every value still reads back.
    EXPECT_EQ(RecordKeys::Of(StoredText()), RecordKeys::Expected());

    // Only the fields whose new-game value differs from a freshly constructed record are set
    // below. Any other field must have been stored with its constructed value.
    PlayerData_Storage defaults;
    defaults.name = "default-name";
    defaults.bgmVol = 0.75f;
    defaults.sfxVol = 1.0f;
    defaults.graphicQuality = 2;
    defaults.textureQuality = 1;
    defaults.renderscale = 0.5f;
    defaults.resolution = -1;
    defaults.fullScreen = true;
    defaults.camSensitivity = 0.25f;
    defaults.currTime = 8.0f;
    defaults.dailyQuestTimestamp = Store::kEarliestDateText;
    defaults.activeDailyQuestIdx = -1;
    defaults.bagItemSlotAmount = 50;
    PlayerData_Storage stored = StoredRecord();
    // The save stamps the current date, which a test cannot fix in advance. Its form is checked as
    // two digits, two digits and four digits, then it is copied over so that the whole records can
    // be compared.
    EXPECT_TRUE(std::regex_match(stored.timeStamp, std::regex(R"(\d\d-\d\d-\d{4})"))) << stored.timeStamp;
    defaults.timeStamp = stored.timeStamp;
    EXPECT_EQ(stored, defaults);
}

TEST_F(OfflineDataManagerTest, PopulatedRecordComesBackThroughTheStoreAndTheFile)
{
    support::TempDir dir;
    const std::string file = dir.Path("prefs.sqlite");
    ASSERT_TRUE(Preferences::Open(file));
    PutText(PlayerRecordCodec::Write(Populated()));
    Store* store = MakeStore();
    Frames();
    EXPECT_EQ(store->playerName, Populated().name);
    EXPECT_EQ(store->monsterDiscoverDataList, Populated().dictMonsterDiscover);
    EXPECT_EQ(store->BGMVol(), 0.1f);
    EXPECT_EQ(store->LanguageUsed(), GameLanguage::Indonesia);
    EXPECT_EQ(store->timeStamp, "31-12-1999");

    store->SaveAllData(true, false, false);
    // Closing and reopening makes the check read what reached the file, not what the open
    // preferences still held.
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(file));
    PlayerData_Storage stored = StoredRecord();
    PlayerData_Storage expected = Populated();
    // Saving renews the time stamp, so it is the one field allowed to differ from the input. The
    // last check confirms that the old date was replaced.
    expected.timeStamp = stored.timeStamp;
    EXPECT_EQ(stored, expected);
    EXPECT_NE(stored.timeStamp, "31-12-1999");
}

TEST_F(OfflineDataManagerTest, LateFieldsKeepTheirDefaultsUnlessTheRecordHoldsTheirKey)
{
    PlayerData_Storage mentioning = Populated();
    // The player's name spells out the late keys, some of them looking like key and value pairs. A
    // loader that searched the raw text for a key would wrongly count them as present.
    mentioning.name = "\"fullScreen\":false,\"bgmVol\":0,\"sfxVol\" graphicQuality resolution dailyQuestTimestamp";
    RecordJson wrongKinds = RecordJson::parse(PlayerRecordCodec::Write(Populated()));
    // Here the keys exist but hold null, which must count the same as absent.
    for (const auto& key : kLateKeys) wrongKinds[key] = nullptr;
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"keys missing", WithoutKeys(Populated(), kLateKeys)},
        {"keys only inside a text", WithoutKeys(mentioning, kLateKeys)},
        {"values of another kind", wrongKinds.dump()},
    };
    for (const Case& c : cases) {
        Store* store = StartedWith(c.text);
        EXPECT_EQ(store->BGMVol(), 0.75f) << c.what;
        EXPECT_EQ(store->SFXVol(), 1.0f) << c.what;
        EXPECT_EQ(store->graphicQuality, 2) << c.what;
        EXPECT_EQ(store->resolution, -1) << c.what;
        EXPECT_TRUE(store->fullScreen) << c.what;
        EXPECT_EQ(store->dailyQuestTimestamp, Store::kEarliestDateText) << c.what;
        // This ordinary field still has the record's 3, which shows that the record was read and
        // not replaced by defaults as a whole.
        EXPECT_EQ(store->textureQuality, 3) << c.what;
        engine::Loop::Shutdown();
    }
}

TEST_F(OfflineDataManagerTest, MissingOrdinaryKeysTakeTheEmptyValueAndPresentLateKeysCount)
{
    Store* store = StartedWith(WithoutKeys(Populated(), {"cooldownsList", "textureQuality", "name"}));
    EXPECT_TRUE(store->cooldownsList.empty());
    EXPECT_EQ(store->textureQuality, 0);
    EXPECT_EQ(store->playerName, "");
    // The late keys are present this time, so their values win over the defaults: false instead of
    // true, 4 instead of -1, and 1e-38 instead of 1.
    EXPECT_FALSE(store->fullScreen);
    EXPECT_EQ(store->resolution, 4);
    EXPECT_EQ(store->SFXVol(), 1e-38f);
}

TEST_F(OfflineDataManagerTest, UnreadableRecordIsKeptAndTheGameStartsFromDefaults)
{
    // Three ways to be unreadable: an object cut off before its closing brace, valid JSON that is
    // an array instead of an object, and text that is not JSON.
    for (const std::string text : {"{\"money\": 5", "[1, 2, 3]", "not a record"}) {
        // A copy kept in the previous round would send this round's text to a second key, so the
        // slot has to be cleared first.
        Preferences::DeleteKey(Store::kUnreadableRecordKey);
        LogCapture log;
        Store* store = StartedWith(text);
        EXPECT_TRUE(log.HasError("cannot be read")) << text;
        EXPECT_TRUE(store->hasFinishedLoadSaveFile) << text;
        EXPECT_EQ(store->money, 0.0f) << text;
        EXPECT_EQ(store->playerName, "default-name") << text;
        EXPECT_EQ(Preferences::GetString(Store::kUnreadableRecordKey), text);

        // The new game must be able to save over the broken record, while the copy set aside keeps
        // its exact text.
        store->money = 3.0f;
        store->SaveAllData(true, false, true);
        EXPECT_EQ(StoredRecord().money, 3.0f) << text;
        EXPECT_EQ(Preferences::GetString(Store::kUnreadableRecordKey), text);
        engine::Loop::Shutdown();
    }
}

TEST_F(OfflineDataManagerTest, AnEarlierKeptCopyIsNeverOverwritten)
{
    // With the first slot taken, the next unreadable text goes to the same key with ".2" appended,
    // and the logged error names that key.
    const std::string second = std::string(Store::kUnreadableRecordKey) + ".2";
    Preferences::SetString(Store::kUnreadableRecordKey, "first broken");
    LogCapture log;
    Store* store = StartedWith("second broken");
    EXPECT_TRUE(log.HasError(second));
    EXPECT_TRUE(store->hasFinishedLoadSaveFile);
    store->SaveAllData(true, false, true);
    EXPECT_EQ(Preferences::GetString(Store::kUnreadableRecordKey), "first broken");
    EXPECT_EQ(Preferences::GetString(second), "second broken");
    PlayerData_Storage saved;
    std::string error;
    EXPECT_TRUE(PlayerRecordCodec::Read(StoredText(), saved, error)) << "the new game is saved again";
}

TEST_F(OfflineDataManagerTest, OutOfRangeValuesFromTheRecordAreBroughtBack)
{
    PlayerData_Storage record = Populated();
    // The largest 32-bit int must be cut to the store's limit. Language 7 matches no supported
    // language and falls back to English, unlike 1, which is Indonesia.
    record.bagItemSlotAmount = 2147483647;
    record.languageUsed = 7;
    Store* store = StartedWith(PlayerRecordCodec::Write(record));
    EXPECT_EQ(store->bagItemSlotAmount, Store::kMaxBagItemSlotAmount);
    EXPECT_EQ(store->LanguageUsed(), GameLanguage::English);
}

TEST_F(OfflineDataManagerTest, StoreThatDoesNotReadLeavesTheRecordAlone)
{
    const std::string saved = PlayerRecordCodec::Write(Populated());
    PutText(saved);
    Store* early = MakeStore();
    // No frame has run, so the store has not loaded anything yet and holds no player data worth
    // saving. Writing now would replace the player's record.
    early->SaveAllData(true, false, true);
    EXPECT_EQ(StoredText(), saved) << "a save before the store's start";
    engine::Loop::Shutdown();

    LogCapture log;
    // This store starts and reports loading as finished, yet its money is 0 and not the record's
    // 0.1. A save from it would wipe the record, so the text must stay unchanged and a warning
    // must name the setting.
    Store* store = MakeStore(false);
    Frames();
    EXPECT_TRUE(store->hasFinishedLoadSaveFile);
    EXPECT_EQ(store->money, 0.0f);
    store->SaveAllData(true, false, true);
    EXPECT_EQ(StoredText(), saved);
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("[warning]") && l.find("localSaveOnly") != std::string::npos;
    }));
}

TEST_F(OfflineDataManagerTest, LogOutMakesTheNextLoadANewGame)
{
    Store* store = StartedWith(PlayerRecordCodec::Write(Populated()));
    ASSERT_EQ(store->money, 0.1f);
    store->LogOut();
    EXPECT_EQ(StoredText(), "");
    // The fields are reset before loading again, so the defaults checked below cannot be mixed
    // with values of the logged-out player.
    store->ResetAllData(true, false);
    store->LoadDataOffline();
    EXPECT_EQ(store->money, 0.0f);
    EXPECT_EQ(store->playerName, "default-name");
    EXPECT_TRUE(store->hasFinishedLoadSaveFile);
}

TEST_F(OfflineDataManagerTest, LoginReadsTheRecordOnlyWhenTheLoginKeyHoldsAText)
{
    for (const std::string login : {"", "player-1"}) {
        PutText(PlayerRecordCodec::Write(Populated()));
        Preferences::SetString(Store::kLoginKey, login);
        Store* store = MakeStore(false);
        // No frames are run in this test, so the load can come only from this call and not from
        // the store's normal start.
        store->InitialLoadAfterLogin();
        EXPECT_EQ(store->money, login.empty() ? 0.0f : 0.1f) << login;
        EXPECT_EQ(store->hasFinishedLoadSaveFile, !login.empty()) << login;
        engine::Loop::Shutdown();
    }
}

TEST_F(OfflineDataManagerTest, ResetAndSettersRaiseTheirEvents)
{
    Store* store = MakeStore();
    std::vector<std::string> raised;
    store->onBGMValueChanged.AddListener([&](float v) { raised.push_back("bgm " + std::to_string(v)); });
    store->OnSFXValueChanged.AddListener([&](float v) { raised.push_back("sfx " + std::to_string(v)); });
    store->onLanguagedChanged.AddListener([&](GameLanguage l) { raised.push_back("language " + std::to_string(static_cast<int>(l))); });
    store->ResetAllData(true, false);
    store->SetLanguageUsed(GameLanguage::Indonesia);
    store->SetBGMVol(0.2f);
    // The reset raises the volume events, music first, with the defaults 0.75 and 1.0, and raises
    // no language event. The setters then add one event each. std::to_string prints six decimals,
    // hence the long texts.
    EXPECT_EQ(raised, (std::vector<std::string>{"bgm 0.750000", "sfx 1.000000", "language 1", "bgm 0.200000"}));
    EXPECT_EQ(store->LanguageUsed(), GameLanguage::Indonesia);
}

TEST_F(OfflineDataManagerTest, ResetEmptiesTheModelButKeepsTheTimeStamp)
{
    Store* store = StartedWith(PlayerRecordCodec::Write(Populated()));
    // Populated() sets neither of these, so they are changed by hand to give the reset something
    // to undo.
    store->dailyQuestStreak = 4;
    store->isMuseumOpen = true;
    store->ResetAllData(true, false);
    EXPECT_TRUE(store->chestDataList.empty());
    EXPECT_EQ(store->bagItemSlotAmount, 50);
    EXPECT_EQ(store->dailyQuestStreak, -1);
    EXPECT_FALSE(store->isMuseumOpen);
    EXPECT_EQ(store->currTimeDailyQuest, Store::kEarliestDate);
    EXPECT_EQ(store->timeStamp, "31-12-1999");
    EXPECT_TRUE(store->localSaveOnly);
}

// Runs one merge for any record type, with the key given as a member pointer. Stored a1, b1, c1
// merged with b2, d2, a3 must give c1, b2, d2, a3: entries whose key comes in again are dropped
// from their old place, and all incoming entries follow in their own order.
template <class T, class K, class Make> void ExpectMergeByKey(K T::*key, Make make)
{
    std::vector<T> stored = {make("a", 1), make("b", 1), make("c", 1)};
    SaveListMerge::ByKey(stored, {make("b", 2), make("d", 2), make("a", 3)}, key);
    EXPECT_EQ(stored, (std::vector<T>{make("c", 1), make("b", 2), make("d", 2), make("a", 3)}));
}

TEST(SaveListMerge, ChestsCupsAndSurfacesMergeByKey)
{
    ExpectMergeByKey(&ChestSaveData::ChestID, [](const char* id, int n) { return ChestSaveData{id, {{"item", n, ""}}}; });
    ExpectMergeByKey(&BattleMonsterCupSaveData::cupNameID, [](const char* id, int n) { return BattleMonsterCupSaveData{id, n, n > 1}; });
    ExpectMergeByKey(&PaintableSurfaceSaveData::surfaceID, [](const char* id, int n) {
        return PaintableSurfaceSaveData{id, "paint-" + std::to_string(n)};
    });
}

TEST_F(OfflineDataManagerTest, GroundItemsOfTwoScenesAreKeptAndSaved)
{
    Store* store = MakeStore();
    Frames();
    const ItemGroundedWithPropertiesSaveData bench{"bench", glm::vec3(1, 0, 2), glm::vec3(0, 90, 0), ""};
    const ItemGroundedWithPropertiesSaveData lamp{"lamp", glm::vec3(0, 3, 0), glm::vec3(0), "on"};
    store->SaveListItemGround("Town", {bench});
    store->SaveListItemGround("Museum", {});
    store->SaveListItemGround("Town", {bench, lamp});
    store->SaveListItemGround("", {lamp});

    // Saving Town again replaces its items and moves it behind Museum instead of adding a second
    // entry. Museum stays even though its item list is empty.
    const std::vector<Store::ItemGroundedWithSceneName> expected = {{"Museum", {}}, {"Town", {bench, lamp}}};
    EXPECT_EQ(store->groundItemsList, expected);
    EXPECT_EQ(store->GetListItemGroundThisScene("Town"), (std::vector{bench, lamp}));
    EXPECT_TRUE(store->GetListItemGroundThisScene("Cave").empty());
    // Asking for the unknown scene "Cave" must not add an entry for it.
    EXPECT_EQ(store->groundItemsList.size(), 2u);

    store->SaveAllData(true, false, true);
    EXPECT_EQ(StoredRecord().groundItemsList, expected);
    EXPECT_NE(StoredText().find(R"({"sceneName":"Museum","groundItemList":[]})"), std::string::npos);
}

TEST_F(OfflineDataManagerTest, ConnectivityFollowsTheServerAndTheOverride)
{
    Store* store = MakeStore();
    std::string closed;
    {
        // The server lives only in this block. Its address is kept after it has gone, which gives
        // a local URL where nothing answers.
        support::LocalHttpServer gone;
        closed = gone.Url();
    }
    support::LocalHttpServer server(204);
    std::vector<std::string> ran;
    const auto check = [&] {
        return store->CheckForInternet(
            0, "no_internet_notice", [&] { ran.push_back("connected"); }, [&] { ran.push_back("not connected"); });
    };

    store->connectivityCheckUrl = server.Url();
    EXPECT_TRUE(store->CheckForInternetConnection());
    EXPECT_TRUE(check());
    store->connectivityCheckUrl = closed;
    EXPECT_FALSE(store->CheckForInternetConnection());
    EXPECT_FALSE(check());
    // Null callbacks must be accepted even when the check fails and there is one to call.
    EXPECT_FALSE(store->CheckForInternet(2, "no_internet_notice", nullptr, nullptr));
    // The store's own URL still points at the closed server, so success here shows that the
    // variable takes precedence.
    setenv(Store::kConnectivityUrlVariable, server.Url().c_str(), 1);
    EXPECT_TRUE(store->CheckForInternetConnection());
    // Only the two calls through the lambda ran a callback: the plain connection check takes none,
    // and the third notice call passed null.
    EXPECT_EQ(ran, (std::vector<std::string>{"connected", "not connected"}));
}

// Keeps the text id of every banner queued.
class Banners : public PlayerNotices {
public:
    void AddFeedLine(const std::string&, const std::string&, const std::string&, bool, NotifyIconType, const engine::Sprite&) override {}
    void AddBanner(const std::string& textID, const std::string&, bool, const engine::Sprite&, float) override { ids.push_back(textID); }
    std::vector<std::string> ids;
};

TEST_F(OfflineDataManagerTest, AFailedSaveTellsThePlayerOnceAndIsRetriedUntilItWrites)
{
    support::TempDir dir;
    const std::string refused = dir.Path("refused.sqlite"), usable = dir.Path("prefs.sqlite");
    {
        std::ofstream out(refused);
        out << "not a database";
    }
    // The file holds plain text, so it cannot be opened as a database and the save below has
    // nowhere to write.
    ASSERT_FALSE(Preferences::Open(refused));
    Banners banners;
    // Joins the banner recorder as the player notices for the length of this test, so the store's
    // message lands in its list.
    Registration<PlayerNotices>::Handle bannersJoin(&banners);
    LogCapture log;
    const auto failures = [&] {
        const auto lines = log.lines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("the save failed") != std::string::npos; });
    };
    Store* store = MakeStore();
    Frames();
    store->playerName = "Kept";
    store->SaveAllData(true, false, false);
    EXPECT_EQ(banners.ids, (std::vector<std::string>{"popup-save-failed"}));
    EXPECT_EQ(failures(), 1);
    Frames(60);
    EXPECT_EQ(failures(), 1) << "retried before its time";
    // Together with the 60 frames above this makes 310. The retry therefore has to come after
    // frame 60 and no later than frame 310, and its failure must not queue a second banner.
    Frames(250);
    EXPECT_EQ(failures(), 2) << "not retried";
    EXPECT_EQ(banners.ids.size(), 1u) << "the player is told once per run of failures";

    ASSERT_TRUE(Preferences::Open(usable));
    // Another 310 frames cover at least one full wait between retries. Nothing calls for a save
    // here, so the name in the new database can only have come from the retry.
    Frames(310);
    EXPECT_EQ(failures(), 2);
    EXPECT_EQ(StoredRecord().name, "Kept");
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(usable));
    EXPECT_EQ(StoredRecord().name, "Kept") << "the retry reached the file";
    EXPECT_EQ(banners.ids.size(), 1u);
}

} // namespace

/*
 * Starts an OfflineDataManager from damaged or extreme record text and checks what the player
 * keeps, what is logged and what stays in the preferences. A value of the wrong kind falls back to
 * the store's default, is logged as an error and has the original text copied under
 * kUnreadableRecordKey; a number out of range is only corrected, with a warning and no copy.
 * Further tests push balances past the float range and feed very large texts to bound the length
 * of log lines. Each round ends with Loop::Shutdown, so the next builds its store anew.
 */
#include "StoreTest.h"
#include "engine/core/LogCapture.h"
#include "game/core/GameManager.h"
#include "game/core/save/RecordJson.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Preferences;
using Store = OfflineDataManager;

// Adding this to itself overflows to infinity, and it is also the limit a balance is held to.
constexpr float kLargest = std::numeric_limits<float>::max();

// A readable record whose "mainQuestCompleted" is 4, with one top-level value replaced.
std::string RecordWith(const std::string& key, const RecordJson& value)
{
    PlayerData_Storage r;
    r.mainQuestCompleted = 4;
    r.bagItemSlotAmount = 80;
    // The replacement is made in the JSON because a PlayerData_Storage field is typed and could
    // not hold a value of the wrong kind.
    RecordJson json = RecordJson::parse(PlayerRecordCodec::Write(r));
    json[key] = value;
    return json.dump();
}

long Count(const LogCapture& log, const std::string& level, const std::string& text)
{
    // Kept in a local so that both iterators below come from the same container.
    const auto lines = log.lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.starts_with(level) && l.find(text) != std::string::npos; });
}

class RecordHardeningTest : public StoreTest {};

TEST_F(RecordHardeningTest, AValueOfTheWrongKindKeepsItsDefaultIsReportedAndTheTextIsKept)
{
    // `pointer` is the path the error line must contain, and `kept` looks at the field after
    // loading.
    struct Case {
        const char* key;
        RecordJson value;
        const char* pointer;
        std::function<bool(const Store&)> kept;
    };
    // The expected values are the store's own defaults, which can differ from the codec's empty
    // ones: the name becomes "default-name" and fullScreen stays true. Near misses are not
    // converted, so the text "80" gives 50. In the last case only questID is lost, and its entry
    // keeps currProgress 2.
    const std::vector<Case> cases = {
        {"money", "lots", "/money", [](const Store& s) { return s.money == 0.0f; }},
        {"name", 12, "/name", [](const Store& s) { return s.playerName == "default-name"; }},
        {"bagItemSlotAmount", "80", "/bagItemSlotAmount", [](const Store& s) { return s.bagItemSlotAmount == 50; }},
        {"renderscale", nullptr, "/renderscale", [](const Store& s) { return s.renderscale == 0.5f; }},
        {"activeDailyQuestIdx", 1.5, "/activeDailyQuestIdx", [](const Store& s) { return s.activeDailyQuestIdx == -1; }},
        {"fullScreen", 0, "/fullScreen", [](const Store& s) { return s.fullScreen; }},
        {"questDataList", RecordJson::parse(R"([{"questID": 5, "currProgress": 2}])"), "/questDataList/0/questID",
         [](const Store& s) { return s.questDataList.size() == 1 && s.questDataList[0].currProgress == 2; }},
    };
    for (const Case& c : cases) {
        // Removes the copy left by the round before, so that the checks below see only what this
        // load stored.
        Preferences::DeleteKey(Store::kUnreadableRecordKey);
        const std::string text = RecordWith(c.key, c.value);
        // Has to exist before the store starts, since the lines to be counted are written while
        // loading.
        LogCapture log;
        Store* store = StartedWith(text);
        EXPECT_TRUE(c.kept(*store)) << c.key;
        EXPECT_EQ(store->mainQuestCompleted, 4) << c.key << ": the rest is read";
        EXPECT_EQ(Count(log, "[error]", c.pointer), 1) << c.key;
        EXPECT_EQ(Preferences::GetString(Store::kUnreadableRecordKey), text) << c.key;
        // Saving replaces the stored record but must leave the copy of the unreadable text alone.
        store->SaveAllData(true, false, true);
        EXPECT_EQ(Preferences::GetString(Store::kUnreadableRecordKey), text) << c.key;
        EXPECT_NE(StoredText(), text) << c.key;
        engine::Loop::Shutdown();
    }
}

TEST_F(RecordHardeningTest, OutOfRangeNumbersAreCorrectedWithOneLineEach)
{
    struct Case {
        const char* key;
        RecordJson value;
        int expected;
        long lines;
    };
    // 4294967296 is corrected twice, first to the largest int and then to the bag limit, hence two
    // lines. The two counters have just the int range as their limit here, so one line is enough.
    const std::vector<Case> cases = {
        {"bagItemSlotAmount", -5, Store::kMinBagItemSlotAmount, 1},
        {"bagItemSlotAmount", 5000, Store::kMaxBagItemSlotAmount, 1},
        {"bagItemSlotAmount", 4294967296LL, Store::kMaxBagItemSlotAmount, 2},
        {"adCounter", -2147483649LL, std::numeric_limits<int>::min(), 1},
        {"mainQuestCompleted", 9999999999LL, std::numeric_limits<int>::max(), 1},
    };
    for (const Case& c : cases) {
        Preferences::DeleteKey(Store::kUnreadableRecordKey);
        LogCapture log;
        Store* store = StartedWith(RecordWith(c.key, c.value));
        // A new key in the table needs its own branch here; without one the bag size would be
        // compared.
        const int read = std::string(c.key) == "adCounter"            ? store->adCounter
                         : std::string(c.key) == "mainQuestCompleted" ? store->mainQuestCompleted
                                                                      : store->bagItemSlotAmount;
        EXPECT_EQ(read, c.expected) << c.key << " " << c.value.dump();
        EXPECT_EQ(Count(log, "[warning]", c.key), c.lines) << c.key << " " << c.value.dump();
        EXPECT_FALSE(Preferences::HasKey(Store::kUnreadableRecordKey)) << "a correction keeps no copy";
        engine::Loop::Shutdown();
    }
}

TEST_F(RecordHardeningTest, BalancesStayFiniteAndAreNeverSavedAsNull)
{
    struct Case {
        CurrencyType type;
        std::vector<float> amounts;
        float expected;
    };
    // The second amount of each pair is the one that goes wrong: kLargest + kLargest is infinite
    // and is held at kLargest, while 7 plus NaN leaves 7. That makes exactly one warning per case.
    const std::vector<Case> cases = {
        {CurrencyType::Lp, {kLargest, kLargest}, kLargest},
        {CurrencyType::Crystal, {-kLargest, -kLargest}, -kLargest},
        {CurrencyType::Lp, {7.0f, std::nanf("")}, 7.0f},
        {CurrencyType::Crystal, {INFINITY}, kLargest},
    };
    for (const Case& c : cases) {
        // The round before saved its balance; without this the next would start from it instead of
        // from 0.
        Preferences::DeleteKey(Store::kRecordKey);
        MakeStore();
        GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Frames(2);
        ASSERT_TRUE(game->isFinishLoading);
        // Opened after loading, so it holds only lines from the additions and the frames after
        // them.
        LogCapture log;
        for (float amount : c.amounts) game->AddCurrency(c.type, amount, false);
        Frames();
        EXPECT_EQ(game->GetCurrency(c.type), c.expected);
        EXPECT_EQ(Count(log, "[warning]", "not a finite number"), 1);
        EXPECT_EQ(StoredText().find("null"), std::string::npos);
        const PlayerData_Storage stored = StoredRecord();
        EXPECT_EQ(c.type == CurrencyType::Lp ? stored.money : stored.moneyMp, c.expected);
        engine::Loop::Shutdown();
    }
}

TEST_F(RecordHardeningTest, AHugeBrokenRecordGivesShortLogLines)
{
    const std::string huge(10 * 1024 * 1024, 'a');
    std::string manyWrong = "{\"dailyQuestProgress\":[";
    for (int i = 0; i < 200000; ++i) manyWrong += i ? ",\"x\"" : "\"x\"";
    manyWrong += "]}";
    // The first two texts cannot be parsed: one string never ends, and one value is a huge bare
    // word. The third parses, but holds 200000 entries of the wrong kind.
    for (const std::string& text : {"{\"name\":\"" + huge, "{\"name\":" + huge + "}", manyWrong}) {
        Preferences::DeleteKey(Store::kUnreadableRecordKey);
        LogCapture log;
        Store* store = StartedWith(text);
        EXPECT_TRUE(store->hasFinishedLoadSaveFile);
        EXPECT_EQ(Preferences::GetString(Store::kUnreadableRecordKey), text);
        const auto lines = log.lines();
        ASSERT_FALSE(lines.empty());
        // The failure message is cut to 200 characters as well, or one long line would flood the
        // test output.
        for (const std::string& line : lines) EXPECT_LT(line.size(), 2000u) << line.substr(0, 200);
        engine::Loop::Shutdown();
    }
}

} // namespace

/*
 * Checks the daily quest from load through progress to claim, with its claim period, its streak
 * and the texts its times are stored as. The fixture joins a manager, the saved store, a local
 * server that stands in for the connection check and a clock moved by hand. Saved fields are
 * written into the store before the manager loads, because loading decides from them whether the
 * saved quest is kept or a new one is taken. Time then passes by moving the clock and running
 * frames, and results are read from the manager, the store and the stored record.
 */
#include "QuestFixture.h"
#include "game/quests/daily/DailyQuestManager.h"
#include "game/quests/daily/DailyQuestTime.h"
#include "support/LocalHttpServer.h"

#include <chrono>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

namespace {

using namespace std::chrono;
using Target = MarkableTargetID;

constexpr sys_seconds kNoon = sys_days{year{2026} / 6 / 1} + hours{12};

DailyQuestObjective Objective(Target type, int required)
{
    DailyQuestObjective objective;
    objective.objectiveType = type;
    objective.completionRequired = required;
    return objective;
}

// Needs a loaded quest: the active quest is an optional and is read here without a check.
std::vector<int> Counts(const DailyQuestManager& daily)
{
    std::vector<int> counts;
    for (const DailyQuestObjective& objective : daily.currActiveDailyQuest->objectives) counts.push_back(objective.currCompletion);
    return counts;
}

TEST(DailyQuestTime, WritesIsoUtcAndReadsTheOlderForms)
{
    EXPECT_EQ(DailyQuestTime::Format(kNoon + minutes{5} + seconds{7}), "2026-06-01T12:05:07Z");
    EXPECT_EQ(DailyQuestTime::Format(OfflineDataManager::kEarliestDate), SavedModel::kEarliestDateText);
    // Slashes put the month first and dots put the day first, so 6/1/2026 and 01.06.2026 are the
    // same day. In the AM form 12:05:07 is five past midnight, twelve hours before the PM one.
    // Dates that do not exist, hours out of range and trailing text give no value.
    const struct {
        const char* text;
        std::optional<sys_seconds> time;
    } cases[] = {
        {"2026-06-01T12:05:07Z", kNoon + minutes{5} + seconds{7}},
        {"2026-06-01 12:05:07", kNoon + minutes{5} + seconds{7}},
        {"6/1/2026 12:05:07 PM", kNoon + minutes{5} + seconds{7}},
        {"6/1/2026 12:05:07 AM", kNoon - hours{12} + minutes{5} + seconds{7}},
        {"1/1/0001 12:00:00 AM", OfflineDataManager::kEarliestDate},
        {"6/1/2026 12:05:07", kNoon + minutes{5} + seconds{7}},
        {"01.06.2026 12:05:07", kNoon + minutes{5} + seconds{7}},
        {"", std::nullopt},
        {"not a time", std::nullopt},
        {"2026-02-30T00:00:00Z", std::nullopt},
        {"2026-06-01T24:00:00Z", std::nullopt},
        {"13/40/2026 1:00:00 AM", std::nullopt},
        {"6/1/2026 13:00:00 PM", std::nullopt},
        {"2026-06-01T12:05:07Z trailing", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DailyQuestTime::Parse(c.text), c.time) << c.text;
}

// A loaded scene with a reachable connection and a daily quest manager on a fake online clock.
class DailyQuestTest : public QuestFixture {
protected:
    void SetUp() override
    {
        QuestFixture::SetUp();
        StartScene();
        Frames(2);
        store = OfflineDataManager::Instance();
        // The check is pointed at the local server, so the tests do not depend on a real
        // connection.
        store->connectivityCheckUrl = server.Url();
    }
    // The manager over one quest of two objectives (sqWitch x2, sqTokoCat x1), loaded with the clock at utc.
    DailyQuestManager* Daily(sys_seconds utc = kNoon)
    {
        daily = engine::GameObject::Create("DailyQuestManager")->AddComponent<DailyQuestManager>();
        DailyQuestContent quest;
        quest.objectives = {Objective(Target::sqWitch, 2), Objective(Target::sqTokoCat, 1)};
        // With one quest in the list, 0 is the sole valid index. A saved index such as 5 lies
        // outside it, and a new quest is always this one.
        daily->dailyQuestsList = {quest};
        daily->rewards = {RewardData{RewardType::Lp, 100.0f, ""}};
        // The clock's steady time is replaced by a function that reads the elapsed member. Hours
        // can then pass by adding to it, and the machine's own time plays no part.
        clock = std::make_shared<engine::OnlineClock>("", 1.0, engine::OnlineClock::Fetch{},
                                                      [this] { return steady_clock::time_point{} + elapsed; });
        clock->SetFake(time_point_cast<milliseconds>(utc));
        // The clock has to be in place before the load, which compares the saved claim time with
        // it. The load ends in a later frame, hence the frames before returning.
        daily->UseClock(clock);
        daily->LoadDailyQuest();
        Frames(2);
        return daily;
    }
    // Points the connection check at a server that has gone.
    void CutTheConnection()
    {
        // The address outlives the server that gave it out. Once the inner block ends nothing
        // answers there, and the check fails.
        std::string closed;
        {
            support::LocalHttpServer gone;
            closed = gone.Url();
        }
        store->connectivityCheckUrl = closed;
    }
    // Moves real time on and runs a little more than a second of frames.
    void Pass(hours h)
    {
        elapsed += h;
        // At 60 frames a second 70 frames are about 1.17 s, enough for a countdown that is
        // refreshed once a second to see the new time. The frames themselves do not move this
        // clock.
        Frames(70);
    }
    void CompleteAll()
    {
        // The amounts match the two objectives set up by Daily, so this completes that quest
        // exactly.
        daily->AddDailyQuestProgress(Target::sqWitch, 2);
        daily->AddDailyQuestProgress(Target::sqTokoCat, 1);
    }

    support::LocalHttpServer server{204};
    OfflineDataManager* store = nullptr;
    DailyQuestManager* daily = nullptr;
    std::shared_ptr<engine::OnlineClock> clock;
    steady_clock::duration elapsed{};
};

TEST_F(DailyQuestTest, ClaimsOnceAPeriodAndTakesANewQuestAfterIt)
{
    Daily();
    ASSERT_TRUE(daily->hasFinishedLoading);
    EXPECT_EQ(store->activeDailyQuestIdx, 0);
    EXPECT_EQ(store->currTimeDailyQuest, kNoon);
    daily->AddDailyQuestProgress(Target::sqWitch, 2);
    daily->ClaimDailyQuestReward();
    EXPECT_FALSE(store->isCurrDailyQuestClaimed) << "one objective is short";

    daily->AddDailyQuestProgress(Target::sqTokoCat, 1);
    daily->ClaimDailyQuestReward();
    EXPECT_TRUE(store->isCurrDailyQuestClaimed);
    EXPECT_EQ(store->dailyQuestStreak, 0);
    EXPECT_EQ(store->dailyQuestCompleted, 1);
    EXPECT_EQ(store->dailyQuestTimestamp, "2026-06-01T12:00:00Z");
    EXPECT_EQ(GameManager::Instance()->moneyLp(), 100.0f);
    EXPECT_EQ(StoredRecord().dailyQuestTimestamp, "2026-06-01T12:00:00Z");

    daily->ClaimDailyQuestReward();
    // A period lasts 24 h. After 23 h one hour is left, 3600 s, with 2 s of tolerance for the
    // frames that ran.
    Pass(hours{23});
    EXPECT_TRUE(store->isCurrDailyQuestClaimed);
    EXPECT_NEAR(daily->secondsRemainingUntilAvailable, 3600.0f, 2.0f);
    EXPECT_EQ(store->dailyQuestCompleted, 1) << "a second claim within the period is refused";

    // At 24 h the claimed quest gives way to a new one with empty counts. The claim that follows
    // adds to the streak, from 0 to 1.
    Pass(hours{1});
    EXPECT_FALSE(store->isCurrDailyQuestClaimed);
    EXPECT_EQ(Counts(*daily), (std::vector<int>{0, 0}));
    CompleteAll();
    daily->ClaimDailyQuestReward();
    EXPECT_EQ(store->dailyQuestCompleted, 2);
    EXPECT_EQ(store->dailyQuestStreak, 1);
}

// Every case starts from the saved counts 1 and 0 and a streak of 4. Kept counts mean the saved
// quest stayed, zeros mean a new one was taken. An unclaimed quest has no age limit: 80 h old, it
// is still kept. A claimed one is replaced after its period, and the streak survives 30 h but not
// 50 h.
TEST_F(DailyQuestTest, LoadKeepsOrReplacesTheSavedQuest)
{
    const struct {
        const char* what;
        bool claimed;
        std::string timestamp;
        int index;
        std::vector<int> expectedCounts;
        int expectedStreak;
        bool expectedClaimed;
    } cases[] = {
        {"unclaimed from days ago keeps its counts", false, DailyQuestTime::Format(kNoon - hours{80}), 0, {1, 0}, 4, false},
        {"claimed 30 h ago: new quest, streak kept", true, DailyQuestTime::Format(kNoon - hours{30}), 0, {0, 0}, 4, false},
        {"claimed 50 h ago: new quest, streak lost", true, DailyQuestTime::Format(kNoon - hours{50}), 0, {0, 0}, -1, false},
        {"claimed 2 h ago in the old locale form stays claimed", true, "6/1/2026 10:00:00 AM", 0, {1, 0}, 4, true},
        {"unparsable claim time counts as no earlier claim", true, "31 juin 2026", 0, {0, 0}, 4, false},
        {"an index beyond the list: new quest without the streak rule",
         false,
         DailyQuestTime::Format(kNoon - hours{50}),
         5,
         {0, 0},
         4,
         false},
    };
    for (const auto& c : cases) {
        // The store is filled before the manager is made, since the load inside Daily reads these
        // fields.
        store->isCurrDailyQuestClaimed = c.claimed;
        store->dailyQuestTimestamp = c.timestamp;
        store->activeDailyQuestIdx = c.index;
        store->dailyQuestProgress = {1, 0};
        store->dailyQuestStreak = 4;
        Daily();
        EXPECT_EQ(store->activeDailyQuestIdx, 0) << c.what;
        EXPECT_EQ(Counts(*daily), c.expectedCounts) << c.what;
        EXPECT_EQ(store->dailyQuestStreak, c.expectedStreak) << c.what;
        EXPECT_EQ(store->isCurrDailyQuestClaimed, c.expectedClaimed) << c.what;
        // Removes this case's manager, so the next case loads with a manager of its own.
        engine::Object::Destroy(daily->gameObject());
        Frames(1);
    }
}

TEST_F(DailyQuestTest, ClaimTimeInTheOldLocaleFormCountsItsPeriod)
{
    // Written by an older build in the platform's default text; read as UTC.
    store->dailyQuestTimestamp = "5/31/2026 1:00:00 PM";
    // A valid index and the unclaimed flag let the load keep the saved quest, so the refusal below
    // comes from the claim time alone.
    store->activeDailyQuestIdx = 0;
    Daily();
    CompleteAll();
    daily->ClaimDailyQuestReward();
    EXPECT_FALSE(store->isCurrDailyQuestClaimed) << "23 h since the old claim";
    // From 1 PM on 31 May to noon on 1 June is 23 h; one more makes exactly 24 h, and the claim is
    // accepted at that limit.
    Pass(hours{1});
    daily->ClaimDailyQuestReward();
    EXPECT_TRUE(store->isCurrDailyQuestClaimed);
    EXPECT_EQ(store->dailyQuestTimestamp, "2026-06-01T13:00:00Z");
}

TEST_F(DailyQuestTest, UnparsableClaimTimeDoesNotBlockAClaim)
{
    store->dailyQuestTimestamp = "garbage";
    store->activeDailyQuestIdx = 0;
    // These counts would complete the quest. Reading zeros after the load shows that it was
    // replaced and not merely kept.
    store->dailyQuestProgress = {2, 1};
    Daily();
    EXPECT_EQ(Counts(*daily), (std::vector<int>{0, 0})) << "no earlier claim: a new quest";
    CompleteAll();
    daily->ClaimDailyQuestReward();
    EXPECT_TRUE(store->isCurrDailyQuestClaimed);
    // The text is spoiled again after a good claim, while the manager is running, to reach the
    // countdown and not the load.
    store->dailyQuestTimestamp = "garbage";
    Frames(70);
    EXPECT_FALSE(store->isCurrDailyQuestClaimed) << "the countdown ends at an unreadable claim time";
}

TEST_F(DailyQuestTest, ProgressGoesToTheFirstObjectiveOfItsTypeUntilItIsDone)
{
    Daily();
    daily->currActiveDailyQuest->objectives = {Objective(Target::sqWitch, 1), Objective(Target::sqWitch, 5)};
    // All 3 go to the first objective although it needs 1: the count is not capped and the rest
    // does not spill over. The next 1 finds that objective done and is dropped, not passed to the
    // second of the same type. The last call matches no objective.
    daily->AddDailyQuestProgress(Target::sqWitch, 3);
    daily->AddDailyQuestProgress(Target::sqWitch, 1);
    daily->AddDailyQuestProgress(Target::ch0Kakek, 1);
    EXPECT_EQ(Counts(*daily), (std::vector<int>{3, 0}));
    EXPECT_EQ(StoredRecord().dailyQuestProgress, (std::vector<int>{3, 0}));
}

TEST_F(DailyQuestTest, ClaimingAStoryQuestCreditsItsMapTarget)
{
    QuestNPC quest = Quest("q1", 1);
    // The map target is what links the story quest to the daily one. It matches the second
    // objective, so claiming adds 1 there.
    quest.markableTargetIDEnum = Target::sqTokoCat;
    QuestManager* quests = Manager({quest});
    Daily();
    quests->StartQuest("q1");
    quests->AddQuestProgress("q1", 1);
    quests->ClaimCompletedQuest("q1");
    EXPECT_EQ(Counts(*daily), (std::vector<int>{0, 1}));
}

TEST_F(DailyQuestTest, WithoutAConnectionTheQuestStaysUnloaded)
{
    CutTheConnection();
    Daily();
    EXPECT_FALSE(daily->hasFinishedLoading);
    EXPECT_TRUE(daily->waitingForConnection);
    // Progress sent before a quest is loaded is dropped and not kept for later: the count at the
    // end is 1, from the second call.
    daily->AddDailyQuestProgress(Target::sqWitch, 1);
    EXPECT_FALSE(daily->currActiveDailyQuest.has_value());

    // The load is tried again, each wait twice the one before, so the connection coming back brings the quest in this scene.
    const int retry = static_cast<int>(DailyQuestManager::kConnectionRetrySeconds * 60) + 10;
    // With a first wait of W, the tries come at about W and 3W. The first fails because the
    // connection is still cut. The second stretch of frames ends near 2W, before the next try, and
    // the third passes 3W. The 10 extra frames leave room for the check to answer.
    Frames(retry);
    EXPECT_TRUE(daily->waitingForConnection);
    store->connectivityCheckUrl = server.Url();
    Frames(retry);
    EXPECT_FALSE(daily->hasFinishedLoading) << "the second wait is twice as long";
    Frames(retry);
    EXPECT_TRUE(daily->hasFinishedLoading);
    EXPECT_FALSE(daily->waitingForConnection);
    daily->AddDailyQuestProgress(Target::sqWitch, 1);
    EXPECT_EQ(Counts(*daily), (std::vector<int>{1, 0}));
}

// The play scripts' clock: it stands at the given UTC time and needs no connection.
TEST_F(DailyQuestTest, AFakeClockStandsAtItsTimeWithoutAConnection)
{
    CutTheConnection();
    // The manager is built by hand here, because Daily would give it the fixture's own clock.
    daily = engine::GameObject::Create("DailyQuestManager")->AddComponent<DailyQuestManager>();
    DailyQuestContent quest;
    quest.objectives = {Objective(Target::sqWitch, 1)};
    daily->dailyQuestsList = {quest};
    // An unreadable time is given first and must not get in the way of the readable one after it.
    daily->UseFakeClock("not a time");
    daily->UseFakeClock("2026-06-01T12:00:00Z");
    daily->LoadDailyQuest();
    Frames(2);
    ASSERT_TRUE(daily->hasFinishedLoading);
    EXPECT_EQ(store->currTimeDailyQuest, kNoon);
    daily->AddDailyQuestProgress(Target::sqWitch, 1);
    daily->ClaimDailyQuestReward();
    EXPECT_TRUE(store->isCurrDailyQuestClaimed);
    EXPECT_EQ(store->dailyQuestTimestamp, "2026-06-01T12:00:00Z");
}

// The fake clock runs on with the frames, so a play script claims at the same time however fast it runs.
TEST_F(DailyQuestTest, AFakeClockRunsOnWithTheFramesNotTheMachine)
{
    daily = engine::GameObject::Create("DailyQuestManager")->AddComponent<DailyQuestManager>();
    DailyQuestContent quest;
    quest.objectives = {Objective(Target::sqWitch, 1)};
    daily->dailyQuestsList = {quest};
    daily->UseFakeClock("2026-06-01T12:00:00Z");
    daily->LoadDailyQuest();
    // 90 times 60 frames are 90 s, which puts the claim at 12:01:30. No other frames are run after
    // the clock is set, as they would add to that time.
    Frames(90 * 60);
    daily->AddDailyQuestProgress(Target::sqWitch, 1);
    daily->ClaimDailyQuestReward();
    ASSERT_TRUE(store->isCurrDailyQuestClaimed);
    EXPECT_EQ(store->dailyQuestTimestamp, "2026-06-01T12:01:30Z");
}

// The record text, saved and read back by a new store; the daily fields absent from an old record read as the defaults.
TEST_F(DailyQuestTest, CountsAndClaimTimeSurviveARestartAndAnOldRecordReadsAsDefaults)
{
    Daily();
    daily->AddDailyQuestProgress(Target::sqWitch, 1);
    // The text is taken before the shutdown, while the store that wrote it still exists.
    const std::string text = StoredText();
    nlohmann::json old = nlohmann::json::parse(text);
    // An old record is made by removing the daily fields from a current one.
    for (const char* key : {"dailyQuestTimestamp", "activeDailyQuestIdx", "dailyQuestProgress", "isCurrDailyQuestClaimed"}) old.erase(key);
    engine::Loop::Shutdown();

    StartedWith(text);
    // The restart makes a new store, so the pointer is fetched again and the server address set
    // again.
    store = OfflineDataManager::Instance();
    store->connectivityCheckUrl = server.Url();
    // 30 h is longer than a claim period, but the quest was not claimed, so its counts stay.
    Daily(kNoon + hours{30});
    EXPECT_EQ(Counts(*daily), (std::vector<int>{1, 0}));
    engine::Loop::Shutdown();

    StartedWith(old.dump());
    store = OfflineDataManager::Instance();
    EXPECT_EQ(store->dailyQuestTimestamp, SavedModel::kEarliestDateText);
    store->connectivityCheckUrl = server.Url();
    Daily();
    EXPECT_EQ(store->activeDailyQuestIdx, 0);
    EXPECT_EQ(Counts(*daily), (std::vector<int>{0, 0}));
}

} // namespace

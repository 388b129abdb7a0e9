/*
 * Checks when advertisements are shown, which callback runs afterwards and whether the music
 * pauses and resumes around them. SetUp installs a local service with short fixed times, starts
 * the music and creates the manager, then waits until the units have loaded. The tests ask the
 * manager for shows, move time with Run, and compare the service's request lists, the callback
 * counts and the recorded popups. Two derived fixtures change the service settings before it
 * starts, to cover a failed start and failing loads.
 */
#include "game/core/external/ExternalManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/net/AdsService.h"
#include "engine/net/LocalAdsService.h"
#include "game/core/audio/AudioManager.h"
#include "game/interface/PopupTexts.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct RecordedPopups : PopupTexts {
    void PopUpTextLanguage(const std::string& textID, float duration) override { shown.emplace_back(textID, duration); }
    std::vector<std::pair<std::string, float>> shown;
};

// The manager on a stand-in service that starts in 0.5 s, loads in 1 s and shows for 2 s,
// with music "A" of the audio fixture playing.
class ExternalManagerTest : public ::testing::Test {
protected:
    // The service must be in place before the manager is first asked for, since the manager starts
    // its loads through it. Start and load take 1.5 s together, so after 2 s the five units are
    // ready unless ConfigureService made them fail.
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/audio");
        popupsJoin.Join(&popups);
        engine::LocalAdsSettings settings;
        settings.initSeconds = 0.5;
        settings.loadSeconds = 1.0;
        settings.showSeconds = 2.0;
        ConfigureService(settings);
        auto local = std::make_unique<engine::LocalAdsService>(settings);
        // The pointer is taken before ownership moves to AdsService; the fixture only borrows it.
        service = local.get();
        engine::AdsService::Use(std::move(local));
        AudioManager::Instance()->PlayBGM("A", 1.0f);
        ads = ExternalManager::Instance();
        Run(2.0f);
    }
    void TearDown() override
    {
        engine::Loop::Shutdown();
        popupsJoin.Leave();
    }
    // Called by SetUp before the service is built, because a failed start cannot be arranged once
    // the service runs.
    virtual void ConfigureService(engine::LocalAdsSettings&) {}

    // Steps of 0.25 s divide the service times evenly and are exact in floats, so the cast loses
    // no frame as long as the argument is a multiple of 0.25.
    static void Run(float seconds) { engine::Loop::RunFrames(static_cast<int>(seconds / 0.25f), 0.25f); }
    static bool MusicPlaying() { return AudioManager::Instance()->AudioSourceBGMs()[0]->isPlaying(); }
    int Shows(const std::string& unit) const
    {
        const auto& shows = service->showRequests();
        return static_cast<int>(std::count(shows.begin(), shows.end(), unit));
    }

    RecordedPopups popups;
    Registration<PopupTexts>::Handle popupsJoin;
    engine::LocalAdsService* service = nullptr;
    ExternalManager* ads = nullptr;
};

TEST_F(ExternalManagerTest, StartLoadsTheFiveUnitsInOrder)
{
    EXPECT_EQ(service->gameId(), "quorvix-local");
    EXPECT_EQ(service->loadRequests(),
              (std::vector<std::string>{"InterstitialScene", "InterstitialMiniGame", "InterstitialBattle", "DailyReward_", "MoneyReward"}));
    for (AdType type :
         {AdType::DailyLogin, AdType::MoneyReward, AdType::InterstitialScene, AdType::InterstitialMiniGame, AdType::InterstitialBattle})
        EXPECT_TRUE(ads->IsAdvertisementReady(type)) << static_cast<int>(type);
}

// Occasions below the count call back at once without a show. The one that reaches it shows the
// unit, sets the counter back to 0 and holds its callback until the show ends: with a count of 3,
// two calls return directly and the third waits 2 s.
TEST_F(ExternalManagerTest, EachOccasionShowsItsInterstitialAtItsCountThenCallsBack)
{
    using Occasion = void (*)(ExternalManager&, std::function<void()>);
    struct Case {
        Occasion occasion;
        int perAd;
        const char* unit;
        int (*counter)(const ExternalManager&);
    };
    const Case cases[] = {
        {[](ExternalManager& m, std::function<void()> f) { m.ShowAdsWhenTeleport(std::move(f)); }, 3, "InterstitialScene",
         [](const ExternalManager& m) { return m.teleportAdCount; }},
        {[](ExternalManager& m, std::function<void()> f) { m.ShowAdsWhenMiniGame(std::move(f)); }, 4, "InterstitialMiniGame",
         [](const ExternalManager& m) { return m.miniGameAdCount; }},
        {[](ExternalManager& m, std::function<void()> f) { m.ShowAdsWhenBattle(std::move(f)); }, 3, "InterstitialBattle",
         [](const ExternalManager& m) { return m.battleAdCount; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        int calls = 0;
        for (int i = 1; i < c.perAd; ++i) c.occasion(*ads, [&calls] { ++calls; });
        EXPECT_EQ(calls, c.perAd - 1);
        EXPECT_EQ(Shows(c.unit), 0);
        c.occasion(*ads, [&calls] { ++calls; });
        EXPECT_EQ(Shows(c.unit), 1);
        EXPECT_EQ(c.counter(*ads), 0);
        // The show lasts 2 s, so 1 s is in the middle of it and the 1.5 s that follow pass its
        // end.
        Run(1.0f);
        EXPECT_EQ(calls, c.perAd - 1) << "the callback waits for the advertisement";
        EXPECT_FALSE(MusicPlaying());
        Run(1.5f);
        EXPECT_EQ(calls, c.perAd);
        EXPECT_TRUE(MusicPlaying());
        Run(1.5f); // the unit loads again
    }
    EXPECT_TRUE(popups.shown.empty());
}

TEST_F(ExternalManagerTest, ABattleIsJudgedByTheBattleUnitAlone)
{
    // The next battle is the third and therefore due. The other units stay loaded, so a check of
    // the wrong one would start a show.
    ads->battleAdCount = 2;
    ads->adsListener.battleReady = false;
    int calls = 0;
    ads->ShowAdsWhenBattle([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ads->battleAdCount, 3) << "a due occasion whose unit is not loaded keeps its count";
    EXPECT_EQ(Shows("InterstitialBattle"), 0);
    ads->adsListener.battleReady = true;
    // The count goes from 3 to 4, so being due means reaching the count or passing it, not
    // equalling it. An empty callback must be accepted as well.
    ads->ShowAdsWhenBattle(nullptr);
    EXPECT_EQ(Shows("InterstitialBattle"), 1);
}

TEST_F(ExternalManagerTest, RewardedVideoWatchedToTheEndRunsOnlySuccess)
{
    int success = 0, fail = 0;
    ads->ShowRewardedVideo([&] { ++success; }, [&] { ++fail; }, AdType::DailyLogin);
    // Both requests reach the service, but the manager keeps one pair of actions, so the empty
    // pair replaces the first.
    ads->ShowRewardedVideo(nullptr, nullptr, AdType::MoneyReward);
    EXPECT_EQ(service->showRequests(), (std::vector<std::string>{"DailyReward_", "MoneyReward"}));
    EXPECT_FALSE(MusicPlaying());
    Run(2.5f);
    EXPECT_EQ(success, 0) << "the second show replaced the pending actions";
    // The MoneyReward show ended at 2 s and its reload takes until 3 s, so at 2.5 s the unit is
    // not loaded and this call ends in fail. By 4 s it is ready and the next call succeeds.
    ads->ShowRewardedVideo([&] { ++success; }, [&] { ++fail; }, AdType::MoneyReward);
    Run(1.5f); // MoneyReward loads again first
    ads->ShowRewardedVideo([&] { ++success; }, [&] { ++fail; }, AdType::MoneyReward);
    Run(2.5f);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 1) << "the show of an unloaded unit failed";
    EXPECT_TRUE(MusicPlaying());
}

TEST_F(ExternalManagerTest, SkippedRewardedVideoRunsFailResumesMusicAndTellsThePlayer)
{
    // The settings are read through the live service, so the outcome can be changed after SetUp.
    service->settings().outcome = engine::AdsShowCompletionState::Skipped;
    int success = 0, fail = 0;
    ads->ShowRewardedVideo([&] { ++success; }, [&] { ++fail; }, AdType::MoneyReward);
    Run(2.5f);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(fail, 1);
    EXPECT_TRUE(MusicPlaying());
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].first, "text_add_fail");
    EXPECT_FLOAT_EQ(popups.shown[0].second, 3.0f);
}

TEST_F(ExternalManagerTest, DailyRewardStopsAfterFiveWatchedInTheRun)
{
    for (int watched = 0; watched < 5; ++watched) {
        ASSERT_TRUE(ads->IsDailyRewardAvailable()) << watched;
        // The manager does not count by itself here: the success action raises the index, as the
        // caller's duty.
        ads->ShowRewardedVideo([&] { ads->SetAdsDailyLoginIndex(ads->AdsDailyLoginIndex() + 1); }, nullptr, AdType::DailyLogin);
        // A show of 2 s and a reload of 1 s fit in, so the unit is ready for the next round.
        Run(3.5f);
    }
    // The unit is loaded, so the refusal below comes from the index having reached 5.
    EXPECT_TRUE(ads->IsAdvertisementReady(AdType::DailyLogin));
    EXPECT_FALSE(ads->IsDailyRewardAvailable());
}

TEST_F(ExternalManagerTest, FailedShowStillCompletesTheTeleportWithTheMusicResumed)
{
    service->settings().failShows = true;
    int teleports = 0, fails = 0;
    for (int i = 0; i < 3; ++i) ads->ShowAdsWhenTeleport([&] { ++teleports; });
    EXPECT_EQ(Shows("InterstitialScene"), 1);
    // One frame is enough for the failure to come back. Two of the three callbacks ran at once and
    // the third runs on the failure.
    Run(0.25f);
    EXPECT_EQ(teleports, 3);
    EXPECT_TRUE(MusicPlaying());
    ads->ShowRewardedVideo(
        nullptr, [&] { ++fails; }, AdType::MoneyReward);
    Run(0.25f);
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(MusicPlaying());
    // The popup belongs to the rewarded video; the failed interstitial shows none.
    EXPECT_EQ(popups.shown.size(), 1u);
}

class ExternalManagerWithoutServiceTest : public ExternalManagerTest {
    void ConfigureService(engine::LocalAdsSettings& settings) override { settings.failInitialization = true; }
};

TEST_F(ExternalManagerWithoutServiceTest, EveryOccasionCallsBackAtOnceAndCountsOn)
{
    int calls = 0;
    // The count is due from the third call on, but with nothing to show it is never set back and
    // runs on to 7.
    for (int i = 0; i < 7; ++i) ads->ShowAdsWhenTeleport([&] { ++calls; });
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(ads->teleportAdCount, 7);
    EXPECT_TRUE(service->showRequests().empty());

    LogCapture log(engine::Log::Level::Debug);
    // The callback adds 1 if the music is paused and 100 if it plays, so the total tells the
    // order: 7 + 1 = 8.
    ads->ShowInterstitial([&] { calls += MusicPlaying() ? 100 : 1; }, AdType::InterstitialBattle);
    EXPECT_EQ(calls, 8) << "the callback runs before the music resumes";
    EXPECT_TRUE(MusicPlaying());
    auto lines = log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[debug] ads not ready\n"), lines.end());
}

class ExternalManagerFailingLoadsTest : public ExternalManagerTest {
    void ConfigureService(engine::LocalAdsSettings& settings) override { settings.failLoads = true; }
};

TEST_F(ExternalManagerFailingLoadsTest, FailedLoadsAreAskedAgainAfterTheDelayNotEachFrame)
{
    EXPECT_EQ(service->loadRequests().size(), 5u);
    // These 16 frames bring no new request; the next round of five falls within the 2 s after
    // them.
    Run(4.0f);
    EXPECT_EQ(service->loadRequests().size(), 5u);
    Run(2.0f);
    EXPECT_EQ(service->loadRequests().size(), 10u);

    int calls = 0;
    for (int i = 0; i < 3; ++i) ads->ShowAdsWhenTeleport([&] { ++calls; });
    EXPECT_EQ(calls, 3);
    service->settings().failLoads = false;
    // Long enough for the next retry and the load of 1 s that follows it.
    Run(6.0f);
    ASSERT_TRUE(ads->IsAdvertisementReady(AdType::InterstitialScene));
    ads->ShowAdsWhenTeleport([&] { ++calls; });
    EXPECT_EQ(Shows("InterstitialScene"), 1) << "the fourth change tries again";
    EXPECT_EQ(ads->teleportAdCount, 0);
}

} // namespace

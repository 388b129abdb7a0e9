/*
 * Drives the local ads service through initialization, loading and showing by handing elapsed
 * seconds to Poll, so no test waits in real time. A listener turns the reports into lines of text,
 * and the tests compare those lines in order. LocalAdsSettings holds the delays, the failures to
 * force and the outcome of a show. The last test fills these settings from environment variables
 * instead.
 */
#include "engine/net/LocalAdsService.h"

#include "engine/net/AdsListener.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Writes each report as one line.
struct Reports : engine::AdsListener {
    void OnInitializationComplete() override { lines.push_back("init"); }
    // The last argument, a message, is dropped, so expected lines depend on the error code and not
    // on wording.
    void OnInitializationFailed(const std::string& error, const std::string&) override { lines.push_back("init-failed " + error); }
    void OnUnitLoaded(const std::string& unit) override { lines.push_back("loaded " + unit); }
    void OnUnitFailedToLoad(const std::string& unit, const std::string& error, const std::string&) override
    {
        lines.push_back("load-failed " + unit + " " + error);
    }
    void OnShowFailure(const std::string& unit, const std::string& error, const std::string&) override
    {
        lines.push_back("show-failed " + unit + " " + error);
    }
    void OnShowStart(const std::string& unit) override { lines.push_back("start " + unit); }
    void OnShowClick(const std::string& unit) override { lines.push_back("click " + unit); }
    void OnShowComplete(const std::string& unit, engine::AdsShowCompletionState state) override
    {
        // A state other than Completed is written as "other", so a skipped show reads "complete A
        // other".
        lines.push_back("complete " + unit + (state == engine::AdsShowCompletionState::Completed ? " completed" : " other"));
    }
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

// The three delays differ, so a step that waits for the wrong one is noticed.
engine::LocalAdsSettings Quick()
{
    engine::LocalAdsSettings s;
    s.initSeconds = 0.5;
    s.loadSeconds = 1.0;
    s.showSeconds = 3.0;
    return s;
}

TEST(LocalAdsService, LoadsAfterTheDelayAndShowsForTheSetTime)
{
    engine::LocalAdsService ads(Quick());
    Reports r;
    ads.Initialize("game-1", false, &r);
    ads.Poll(0.4);
    EXPECT_TRUE(r.lines.empty());
    // Time adds up over polls: 0.4 leaves the start pending and this 0.1 brings it to the 0.5
    // needed.
    ads.Poll(0.1);
    // The load's second counts from this call: 0.9 is too little, and the 0.1 after it completes
    // the load.
    ads.Load("A", &r);
    ads.Poll(0.9);
    EXPECT_EQ(r.lines, (Lines{"init"}));
    ads.Poll(0.1);
    EXPECT_TRUE(ads.IsLoaded("A"));
    ads.Show("A", &r);
    // Show uses up the loaded ad at once, before a poll, so another show needs a new load.
    EXPECT_FALSE(ads.IsLoaded("A"));
    ads.Poll(2.9);
    EXPECT_EQ(r.lines, (Lines{"init", "loaded A", "start A"}));
    ads.Poll(0.1);
    EXPECT_EQ(r.lines.back(), "complete A completed");
}

TEST(LocalAdsService, EachStepCanFail)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing. It changes
        // one setting on top of Quick().
        void (*set)(engine::LocalAdsSettings&);
        Lines expected;
    };
    const Case cases[] = {
        {"start",
         [](engine::LocalAdsSettings& s) { s.failInitialization = true; },
         {"init-failed internal", "load-failed A not-initialized", "show-failed A not-initialized"}},
        {"load", [](engine::LocalAdsSettings& s) { s.failLoads = true; }, {"init", "load-failed A no-fill", "show-failed A not-ready"}},
        {"show", [](engine::LocalAdsSettings& s) { s.failShows = true; }, {"init", "loaded A", "show-failed A internal"}},
        {"skip",
         [](engine::LocalAdsSettings& s) { s.outcome = engine::AdsShowCompletionState::Skipped; },
         {"init", "loaded A", "start A", "complete A other"}},
    };
    // Load and Show are called even when the step before them failed, so a failed start yields
    // three lines, one per step. The polls of 1, 1 and 5 seconds outlast the delays of 0.5, 1 and
    // 3.
    for (const Case& c : cases) {
        engine::LocalAdsSettings settings = Quick();
        c.set(settings);
        engine::LocalAdsService ads(settings);
        Reports r;
        ads.Initialize("game-1", false, &r);
        ads.Poll(1.0);
        ads.Load("A", &r);
        ads.Poll(1.0);
        ads.Show("A", &r);
        ads.Poll(5.0);
        EXPECT_EQ(r.lines, c.expected) << c.name;
    }
}

TEST(LocalAdsService, ReportsAskedForDuringDeliveryWaitForTheNextPoll)
{
    // Asks for the same load again from inside the failure report. The service is never
    // initialized here, so that load fails too. If its report were delivered in the same Poll, the
    // two would feed each other without end.
    struct Reloader : Reports {
        engine::LocalAdsService* ads = nullptr;
        void OnUnitFailedToLoad(const std::string& unit, const std::string& error, const std::string& message) override
        {
            Reports::OnUnitFailedToLoad(unit, error, message);
            ads->Load(unit, this);
        }
    };
    engine::LocalAdsService ads(Quick());
    Reloader r;
    r.ads = &ads;
    ads.Load("A", &r); // before the start: fails at once
    ads.Poll(0.0);
    ads.Poll(0.0);
    // One report per poll: the first Load's failure, then that of the reload.
    EXPECT_EQ(r.lines.size(), 2u);
}

TEST(LocalAdsService, ForgottenListenerHearsNothingMore)
{
    engine::LocalAdsService ads(Quick());
    Reports r;
    ads.Initialize("game-1", false, &r);
    ads.Forget(&r);
    // Far past the 0.5 seconds of the start, so its report would have come by now. Forget must
    // drop reports already waiting, as a listener may be destroyed before the service.
    ads.Poll(10.0);
    EXPECT_TRUE(r.lines.empty());
}

TEST(LocalAdsSettings, EnvironmentSetsFailuresShowTimeAndOutcome)
{
    // The unknown name "bogus" is skipped and does not spoil the names beside it.
    setenv(engine::LocalAdsSettings::kFailVariable, "load,show,bogus", 1);
    setenv(engine::LocalAdsSettings::kShowSecondsVariable, "1.5", 1);
    setenv(engine::LocalAdsSettings::kOutcomeVariable, "skipped", 1);
    engine::LocalAdsSettings s = engine::LocalAdsSettings::FromEnvironment();
    EXPECT_FALSE(s.failInitialization);
    EXPECT_TRUE(s.failLoads);
    EXPECT_TRUE(s.failShows);
    EXPECT_DOUBLE_EQ(s.showSeconds, 1.5);
    EXPECT_EQ(s.outcome, engine::AdsShowCompletionState::Skipped);
    setenv(engine::LocalAdsSettings::kShowSecondsVariable, "-2", 1);
    // A negative time is refused and 5.0 is used, not the 1.5 read earlier: a call keeps nothing
    // from the one before.
    EXPECT_DOUBLE_EQ(engine::LocalAdsSettings::FromEnvironment().showSeconds, 5.0);
}

} // namespace

/*
 * Starts the runner as a whole on small play scripts and checks its exit code, its output and the
 * preferences file it leaves. One test plays the same script twice to see the balance carried
 * over; the other feeds it faulty scripts. Both go through Play, which keeps one preferences file
 * for the length of a test.
 */
#include "engine/prefs/Preferences.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/core/save/PlayerRecordCodec.h"
#include "support/Runner.h"
#include "support/TempDir.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using support::RunResult;

class RunnerPersistenceTest : public ::testing::Test {
protected:
    // Runs the runner on the fixture scene with the temp preferences file and a play script of the given steps.
    RunResult Play(const std::string& steps)
    {
        const std::string script = dir.Path("play.json");
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before the runner starts.
        std::ofstream(script) << steps;
        return support::RunRunner(
            {"--content", QUORVIX_TEST_FIXTURES "/content", "--scene", "Persistence", "--prefs", prefs, "--play", script},
            dir.Path("run.log"));
    }

    // Must stay above prefs: members are initialised in order of declaration, and prefs asks dir
    // for its path.
    support::TempDir dir;
    const std::string prefs = dir.Path("prefs.sqlite");
};

// The first argument, 0, is the Lp currency, and 250 is the amount.
const std::string kAddLp = R"([{"frames": 3},
  {"call": {"object": "GameManager", "component": "GameManager", "method": "AddCurrency", "args": [0, 250, true]}},
  {"seconds": 0.1}])";

TEST_F(RunnerPersistenceTest, BalanceSurvivesBetweenRuns)
{
    const RunResult first = Play(kAddLp);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("GameManager: loaded 0 Lp"), std::string::npos) << first.output;

    // The same script adds another 250, so this run loads 250 and leaves 500, the value read from
    // the record below.
    const RunResult second = Play(kAddLp);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("GameManager: loaded 250 Lp"), std::string::npos) << second.output;

    ASSERT_TRUE(engine::Preferences::Open(prefs));
    PlayerData_Storage record;
    std::string error;
    EXPECT_TRUE(PlayerRecordCodec::Read(engine::Preferences::GetString(OfflineDataManager::kRecordKey), record, error)) << error;
    EXPECT_EQ(record.money, 500.0f);
    engine::Preferences::Close();
}

TEST_F(RunnerPersistenceTest, ScriptFaultsEndTheRunWithAnError)
{
    struct Case {
        const char* steps;
        int exitCode;
        const char* message;
    };
    // Exit code 3 marks a step that was read but could not be carried out in the scene; 2 marks a
    // script refused while loading. Steps are counted from 0.
    const std::vector<Case> cases = {
        {R"([{"call": {"object": "Nobody", "component": "GameManager", "method": "AddCurrency"}}])", 3,
         "no active object is named 'Nobody'"},
        {R"([{"call": {"object": "GameManager", "component": "Nothing", "method": "AddCurrency"}}])", 3, "has no component 'Nothing'"},
        {R"([{"call": {"object": "GameManager", "component": "GameManager", "method": "Steal"}}])", 3, "has no method 'Steal'"},
        {R"([{"call": {"object": "GameManager", "component": "GameManager", "method": "ResetAutoSaveTimer", "args": [1]}}])", 3,
         "takes 0 arguments, not 1"},
        {R"([{"frames": -1}])", 2, "step 0"},
        {R"([{"frames": 1, "seconds": 1}])", 2, "step 0"},
        {R"([{"call": {"object": "GameManager", "component": "GameManager", "method": "AddCurrency", "args": [[1]]}}])", 2, "an argument"},
        {R"({"frames": 1})", 2, "not a JSON list"},
    };
    for (const Case& c : cases) {
        const RunResult run = Play(c.steps);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.steps << "\n" << run.output;
        EXPECT_NE(run.output.find(std::string("[error] play script: ")), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

} // namespace

/*
 * Checks the play script language and the runner's options from outside, by exit code and output
 * text. The codes sort the cases: 0 is a finished run, 2 a script or option that is refused on
 * reading, 3 a step that cannot be made, 4 an expectation that is not met. Most tests hand their
 * steps to Play, directly or through ExpectCases, and Play wipes the preferences first so that no
 * run sees the save of another. Tests that need their own preferences file or bare options call
 * the runner themselves.
 */
#include "engine/prefs/Preferences.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/core/save/PlayerRecordCodec.h"
#include "support/Runner.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using support::RunResult;

// One run of a script and what it must give.
struct Case {
    // Borrowed, not copied: the text must live until the case has been run.
    const char* steps;
    int exitCode;
    const char* message;
};

class RunnerScriptTest : public ::testing::Test {
protected:
    // Runs the steps on the fixture scene (a game manager and the save store) with extra runner options, on a fresh preferences file.
    RunResult Play(const std::string& steps, std::vector<std::string> options = {})
    {
        // SQLite may keep recent writes in the -wal file beside the database, so the side files go
        // too; otherwise an old save could reach the new run. Removing a file that does not exist
        // is no error.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dir.Path(std::string("prefs.sqlite") + suffix));
        const std::string script = dir.Path("play.json");
        // The temporary stream closes here, before the runner reads the script.
        std::ofstream(script) << steps;
        options.insert(options.end(), {"--content", QUORVIX_TEST_FIXTURES "/content", "--scene", "Persistence", "--prefs",
                                       dir.Path("prefs.sqlite"), "--play", script});
        return support::RunRunner(options, dir.Path("run.log"));
    }

    void ExpectCases(const std::vector<Case>& cases)
    {
        // Uses EXPECT checks, so one failing case does not hide the results of those after it.
        for (const Case& c : cases) {
            const RunResult run = Play(c.steps);
            EXPECT_EQ(run.exitCode, c.exitCode) << c.steps << "\n" << run.output;
            EXPECT_NE(run.output.find(c.message), std::string::npos) << c.steps << "\n" << run.output;
        }
    }

    support::TempDir dir;
};

// Takes the argument list as raw JSON and pastes it in unchecked, so that a test can pass
// malformed values; "[0, 250]" becomes a script with one call step.
std::string AddCurrency(const std::string& args)
{
    return R"([{"call": {"object": "GameManager", "component": "GameManager", "method": "AddCurrency", "args": )" + args + "}}]";
}

TEST_F(RunnerScriptTest, CallsWhoseArgumentsDoNotFitTheParametersAreRefused)
{
    // Arguments are counted from 1 in the messages. The currency must be one of the enum's whole
    // numbers, so 7, -1 and 0.5 are refused, and neither flags nor texts are converted to numbers.
    const std::vector<std::pair<std::string, const char*>> cases = {
        {R"([0, "250", true])", "argument 2 (the text \"250\") does not fit a parameter of type number"},
        {"[7, 250, true]", "argument 1 (7) does not fit a parameter of type CurrencyType"},
        {"[-1, 250, true]", "argument 1 (-1) does not fit a parameter of type CurrencyType"},
        {"[0.5, 250, true]", "argument 1 (0.5) does not fit"},
        {"[1e30, 250, true]", "argument 1 (1e+30) does not fit"},
        {"[true, 250, true]", "argument 1 (true) does not fit"},
        {R"([0, 250, "yes"])", "argument 3 (the text \"yes\") does not fit a parameter of type flag"},
        {"[0, true, true]", "argument 2 (true) does not fit a parameter of type number"},
        {R"([{"object": "GameManager"}, 250, true])", "argument 1 (an object) does not fit a parameter of type CurrencyType"},
        {R"([{"object": "Nobody"}, 250, true])", "no active object is named 'Nobody'"},
    };
    for (const auto& [args, message] : cases) {
        const RunResult run = Play(AddCurrency(args));
        // The script itself is well formed, so the fault shows only when the step is made: 3, not
        // 2.
        EXPECT_EQ(run.exitCode, 3) << args << "\n" << run.output;
        EXPECT_NE(run.output.find(message), std::string::npos) << args << "\n" << run.output;
        EXPECT_EQ(run.output.find("GameManager: added"), std::string::npos) << "a refused call is not made\n" << run.output;
    }
    // The other side of the rule: 2.5e2 counts as the number 250, and the last argument may be
    // left out or given as null.
    for (const char* args : {"[1, 250, true]", "[0, 2.5e2, false]", "[0, 250]", "[0, 250, null]"}) {
        const RunResult run = Play(AddCurrency(args));
        EXPECT_EQ(run.exitCode, 0) << args << "\n" << run.output;
    }
}

TEST_F(RunnerScriptTest, ScriptsThatCannotBeReadExitWithTheLoadError)
{
    // The c_str() pointers come from temporaries that live until this whole call ends. Moving the
    // list into a variable first would leave them dangling. The number cases differ by where they
    // break: 1e400 is too large for a double and fails in the JSON parser, while 1e39 parses but
    // exceeds the range of a float, about 3.4e38, and is refused as an argument. The 300 nested
    // brackets go past the limit of 256 levels.
    ExpectCases({
        {R"([{"seconds": 1e400}])", 2, "play.json: broken JSON: [json.exception.out_of_range.406] number overflow"},
        {AddCurrency("[0, 1e400, true]").c_str(), 2, "play.json: broken JSON"},
        {R"([{"frames": 1})", 2, "play.json: broken JSON at byte"},
        {(std::string(300, '[') + std::string(300, ']')).c_str(), 2, "play.json: JSON nested deeper than 256 levels"},
        {R"([{"frames": 2000000000}])", 2, "\"frames\" takes a whole number from 0 to 5184000"},
        {R"([{"frames": 1.5}])", 2, "\"frames\" takes a whole number"},
        {R"([{"seconds": -1}])", 2, "\"seconds\" takes a number from 0 to 86400"},
        {AddCurrency("[0, 1e39, true]").c_str(), 2, "an argument is a flag, a number, a text, null or {\"object\": name}"},
        {AddCurrency(R"([{"object": 5}, 250, true])").c_str(), 2, "an argument is a flag"},
        {R"([{"jump": true}])", 2, "unknown step \"jump\""},
        {R"([{"screenshot": "../menu.png"}])", 2, "\"screenshot\" takes a file name ending in .png, without folders"},
        {R"([{"screenshot": "menu.bmp"}])", 2, "\"screenshot\" takes a file name ending in .png"},
        {R"([{"screenshot": 1}])", 2, "\"screenshot\" takes a file name ending in .png"},
        {R"([{"call": {"object": "GameManager", "component": "GameManager", "method": "AddCurrency", "arg": []}}])", 2,
         "unknown key \"arg\""},
        {R"([{"expect": {"object": "GameManager"}}])", 2, "\"expect\" takes one of"},
        {R"([{"expect": {"object": "GameManager", "component": "GameManager", "field": "autoSaveDelay"}}])", 2, "\"equals\" is missing"},
        {R"([{"expect": {"record": "money", "equals": 1}}])", 2, "\"record\" takes a JSON pointer"},
        {R"([{"expect": {"log": "x", "since": "later"}}])", 2, "\"since\" is \"start\" or \"step\""},
        {R"([{"expect": {"scene": "Persistence", "tolerance": 1}}])", 2, "unknown key \"tolerance\""},
        {R"([{"expect": {"object": "GameManager", "position": [0, 0], "tolerance": -1}}])", 2, "\"position\" takes a list of 3 numbers"},
        {R"([{"place": {"object": "GameManager", "position": [0, 0, 0], "rotation": [0, 0, 0, 0]}}])", 2, "a rotation cannot be zero"},
        {R"([{"place": {"object": "GameManager", "position": [0, 1e300, 0]}}])", 2, "a number is out of range"},
        {R"([{"stick": {"action": "Movement", "value": [0, 1, 0]}}])", 2, "\"value\" takes a list of 2 numbers"},
        {R"([{"hold": {"action": "Jump", "seconds": 1e6}}])", 2, "\"seconds\" takes a number from 0 to 86400"},
        {R"([{"press": 5}])", 2, "\"press\" takes the name of an input action"},
        {R"([{"releaseAll": false}])", 2, "\"releaseAll\" takes true"},
        {R"([{"kill": false}])", 2, "\"kill\" takes true"},
        {R"([{"seed": -1}])", 2, "\"seed\" takes a whole number from 0 to 4294967295"},
        {R"([{"seed": 1.5}])", 2, "\"seed\" takes a whole number"},
        {R"([{"expect": {"ui": "Canvas/Label", "visible": false, "text": "Hi"}}])", 2, "\"text\" is read on a visible element only"},
        {R"([{"type": ["A", "B"]}])", 2, "\"type\" takes the text to type"},
    });
}

TEST_F(RunnerScriptTest, WrongOptionsAreRefused)
{
    // Each list needs at least two entries, because the failure message below prints the first
    // two.
    const std::vector<std::vector<std::string>> cases = {
        {"--log", "loud"},
        {"--log", ""},
        {"--frames", "2000000000"},
        {"--frames", "-1"},
        {"--trace", "GameManager", "0"},
        {"--trace", "GameManager"},
        {"--trace", ":autoSaveDelay", "5"},
        {"--trace", "GameManager:", "5"},
        {"--trace", "GameManager:a,,b", "5"},
    };
    for (const auto& options : cases) {
        // Goes past Play, with no scene, content or script given: the options alone must end the
        // run.
        const RunResult run = support::RunRunner(options, dir.Path("run.log"));
        EXPECT_EQ(run.exitCode, 2) << options[0] << " " << options[1] << "\n" << run.output;
        EXPECT_EQ(run.output.find("loaded"), std::string::npos) << "nothing runs\n" << run.output;
    }
}

TEST_F(RunnerScriptTest, HeadlessScreenshotStepsAreSkippedWithALogLine)
{
    // The skipped step does not stop the script; the frame step after it still runs and the exit
    // code is 0.
    ExpectCases({{R"([{"screenshot": "menu.png"}, {"frames": 1}])", 0, "no window; screenshot 'menu.png' skipped"}});
    EXPECT_FALSE(std::filesystem::exists("menu.png"));
}

TEST_F(RunnerScriptTest, ExpectationsSayWhatWasExpectedAndWhatWasFound)
{
    // Earns 250 Lp once the record is loaded, then lets the save happen; an expectation follows.
    const std::string kEarn = R"([{"frames": 3},
      {"call": {"object": "GameManager", "component": "GameManager", "method": "AddCurrency", "args": [0, 250, true]}},
      {"frames": 3}, )";
    // Left open on purpose, like kEarn above: each case adds its own value and the closing
    // brackets.
    const std::string delay = R"({"object": "GameManager", "component": "GameManager", "field": "autoSaveDelay", )";
    // The field holds 60, so 60.5 fails without a tolerance and passes with 0.6, the difference
    // being 0.5. For logs, "step" looks only at the step just before the expectation: the load is
    // logged within the first three frames, so one more frame step in between makes it unfindable.
    // A missing record is reported as missing and does not count as a balance of 0. As above, the
    // temporaries behind c_str() last only for this call.
    ExpectCases({
        {("[{\"expect\": " + delay + R"("equals": 30}}])").c_str(), 4,
         "step 0: expected GameManager.autoSaveDelay of 'GameManager' to be 30.0, found 60.0"},
        {("[{\"expect\": " + delay + R"("equals": 60.5}}])").c_str(), 4, "found 60.0"},
        {("[{\"expect\": " + delay + R"("equals": 60.5, "tolerance": 0.6}}])").c_str(), 0, ""},
        {R"([{"expect": {"scene": "Town"}}])", 4, "expected the active scene to be 'Town', found 'Persistence'"},
        {R"([{"expect": {"object": "GameManager", "position": [0, 2, 0]}}])", 4,
         "expected the position of 'GameManager' to be [0,2,0], found [0.0,0.0,0.0]"},
        {R"([{"frames": 3}, {"expect": {"log": "GameManager: loaded 0 Lp"}}])", 0, ""},
        {R"([{"frames": 3}, {"frames": 1}, {"expect": {"log": "GameManager: loaded 0 Lp", "since": "step"}}])", 4,
         "expected a log line containing 'GameManager: loaded 0 Lp' during the step before, found none"},
        {R"([{"frames": 3}, {"expect": {"log": "GameManager: loaded 0 Lp", "since": "step"}}])", 0, ""},
        {(kEarn + R"({"expect": {"record": "/money", "equals": 200}}])").c_str(), 4,
         "expected the saved record's /money to be 200, found 250.0"},
        {(kEarn + R"({"expect": {"record": "/money", "equals": 250}}])").c_str(), 0, ""},
        {(kEarn + R"({"expect": {"record": "/nothing", "equals": 1}}])").c_str(), 4, "found nothing there"},
        {R"([{"expect": {"record": "/money", "equals": 0}}])", 4, "found no saved record"},
    });
}

TEST_F(RunnerScriptTest, StepsThatCannotBeMadeExitWithTheStepError)
{
    // These scripts read well but name something the scene lacks or give a value of the wrong
    // type. Action names must match exactly: "Jump" is found, "jump" and "Player/Jump" are not. In
    // the release case the message names step 1, so the tap in step 0 went through.
    ExpectCases({
        {R"([{"expect": {"object": "Nobody", "component": "GameManager", "field": "autoSaveDelay", "equals": 1}}])", 3,
         "no active object is named 'Nobody'"},
        {R"([{"expect": {"object": "GameManager", "component": "GameManager", "field": "speed", "equals": 1}}])", 3,
         "'GameManager' has no field 'speed'"},
        {R"([{"expect": {"object": "GameManager", "component": "GameManager", "field": "autoSaveDelay", "equals": "soon"}}])", 3,
         "\"equals\" is not a value of GameManager.autoSaveDelay: expected a number"},
        {R"([{"set": {"object": "GameManager", "component": "GameManager", "field": "autoSaveDelay", "value": "soon"}}])", 3,
         "cannot set GameManager.autoSaveDelay: expected a number"},
        {R"([{"set": {"object": "GameManager", "component": "GameManager", "field": "speed", "value": 1}}])", 3,
         "'GameManager' has no field 'speed'"},
        {R"([{"place": {"object": "Nobody", "position": [0, 0, 0]}}])", 3, "no active object is named 'Nobody'"},
        {R"([{"tap": "Jumpp"}])", 3, "step 0: the player's action map has no action 'Jumpp'"},
        {R"([{"press": "jump"}])", 3, "no action 'jump'"},
        {R"([{"tap": "Jump"}, {"release": "Player/Jump"}])", 3, "step 1: the player's action map has no action 'Player/Jump'"},
        {R"([{"hold": {"action": "Interactt", "seconds": 1}}])", 3, "no action 'Interactt'"},
        {R"([{"stick": {"action": "Move", "value": [0, 1]}}])", 3, "no action 'Move'"},
    });
}

TEST_F(RunnerScriptTest, RecordExpectationsReadThePreferencesFile)
{
    // The file cannot be used, so the game plays and saves in memory only: the file holds no record.
    const std::string prefs = dir.Path("unusable.sqlite");
    // Plain text where a database is expected, written before the runner opens the file.
    std::ofstream(prefs) << "not a database";
    const std::string script = dir.Path("play.json");
    std::ofstream(script) << R"([{"frames": 3},
      {"call": {"object": "GameManager", "component": "GameManager", "method": "AddCurrency", "args": [0, 250, true]}},
      {"frames": 3}, {"expect": {"record": "/money", "equals": 250}}])";
    // Play cannot be used here, as it always passes its own preferences path.
    const RunResult run = support::RunRunner(
        {"--content", QUORVIX_TEST_FIXTURES "/content", "--scene", "Persistence", "--prefs", prefs, "--play", script}, dir.Path("run.log"));
    // The game holds 250 in memory at this point, so 4 with "no saved record" proves that the
    // expectation reads the file and not the running game.
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_NE(run.output.find("expected the saved record's /money to be 250, found no saved record"), std::string::npos) << run.output;
}

TEST_F(RunnerScriptTest, SetAndPlaceChangeWhatTheExpectationsRead)
{
    // The new values differ from what the scene starts with, a delay of 60 and a position at the
    // origin, so the expectations pass only if the set and place steps took effect. The rotation
    // is accepted but not checked.
    const RunResult run = Play(R"([
      {"set": {"object": "GameManager", "component": "GameManager", "field": "autoSaveDelay", "value": 5}},
      {"expect": {"object": "GameManager", "component": "GameManager", "field": "autoSaveDelay", "equals": 5}},
      {"place": {"object": "GameManager", "position": [1, 2, 3], "rotation": [0, 90, 0]}},
      {"expect": {"object": "GameManager", "position": [1, 2, 3]}}])");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(RunnerScriptTest, TraceAndLogLinesCarryFrameAndTime)
{
    // The number after each name is the interval in frames: over 4 frames, 2 gives lines at frames
    // 2 and 4 but not 3. An unknown field and an absent object are reported in the trace and do
    // not fail the run.
    const RunResult run = Play(R"([{"frames": 4}])", {"--trace", "GameManager:autoSaveDelay,nothing", "2", "--trace", "Nobody", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The clock advances by a sixtieth of a second per frame: 2 / 60 = 0.0333333, and 4 / 60 =
    // 0.0666667 further down.
    EXPECT_NE(
        run.output.find("trace 'GameManager' frame 2 time 0.0333333 position [0.0,0.0,0.0] autoSaveDelay 60.0 nothing (no such field)\n"),
        std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("trace 'GameManager' frame 4 "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("trace 'GameManager' frame 3 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("trace 'Nobody' frame 4 time 0.0666667 absent\n"), std::string::npos) << run.output;
    // Log lines carry the same frame and time in their prefix, with the time cut to three
    // decimals.
    EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(\n\[2 0\.033s\] \[debug\] GameManager: loaded 0 Lp)"))) << run.output;
}

TEST_F(RunnerScriptTest, AKillEndsTheRunAtOnceWithoutTheQuitSave)
{
    // The change is made after the frame's write, so only the quit save could still write it.
    const std::string change = R"([{"frames": 3},
      {"call": {"object": "GameManager", "component": "GameManager", "method": "AddCurrency", "args": [0, 250, true]}})";
    const std::string prefs = dir.Path("prefs.sqlite");
    // Tells whether the file holds a readable record with exactly 250. It closes the file again
    // before the next run needs it.
    auto savedMoney = [&prefs] {
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this lambda returns
        // a bool.
        EXPECT_TRUE(engine::Preferences::Open(prefs));
        const std::string text = engine::Preferences::GetString(OfflineDataManager::kRecordKey);
        engine::Preferences::Close();
        PlayerData_Storage record;
        std::string error;
        return PlayerRecordCodec::Read(text, record, error) && record.money == 250.0f;
    };
    // Closing the list here lets the script run out, which ends the game in the normal way.
    RunResult run = Play(change + "]");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(savedMoney()) << "the quit save writes the change";
    // The frames are step 0 and the call step 1, so the kill is step 2. The expectation behind it
    // would fail with code 4, so exit code 0 shows that nothing after the kill was run. Play has
    // removed the first run's file, so its 250 cannot be mistaken for a save of this run.
    run = Play(change + R"(, {"kill": true}, {"expect": {"scene": "Nowhere"}}])");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("play script: step 2: the game is killed here, without the quit save"), std::string::npos) << run.output;
    EXPECT_FALSE(savedMoney()) << "nothing after the last save is written";
}

TEST_F(RunnerScriptTest, TheSameScriptAndSeedSaveTheSameRecord)
{
    // A short script, and the museum's first session (walking, physics, a trip to the town and back).
    const std::pair<const char*, const char*> cases[] = {{"Sandbox", "Sandbox/KeepLp.1.json"}, {"Museum", "Museum/FirstSession.1.json"}};
    for (const auto& [scene, file] : cases) {
        const std::string script = std::string(QUORVIX_TEST_FIXTURES "/../play/") + file;
        std::vector<std::string> records;
        for (const std::string name : {"first", "second"}) {
            // One file per scene and run, such as "Sandbox-first.sqlite", so the second run does
            // not start from the first one's save.
            const std::string prefs = dir.Path(std::string(scene) + "-" + name + ".sqlite");
            const RunResult run =
                support::RunRunner({"--scene", scene, "--seed", "7", "--prefs", prefs, "--play", script}, dir.Path("run.log"));
            // ASSERT leaves the test at once, so both records exist when they are indexed below.
            ASSERT_EQ(run.exitCode, 0) << file << run.output;
            ASSERT_TRUE(engine::Preferences::Open(prefs));
            records.push_back(engine::Preferences::GetString(OfflineDataManager::kRecordKey));
            engine::Preferences::Close();
        }
        // Two empty records would also be equal, so the comparison below needs this check to mean
        // anything.
        EXPECT_FALSE(records[0].empty()) << file;
        // Compares the stored text, so a change in the order or spelling of values counts as a
        // difference too.
        EXPECT_EQ(records[0], records[1]) << file;
    }
}

} // namespace

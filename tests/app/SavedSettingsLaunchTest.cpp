#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/ui/screens/SettingsScript.h"
#include "support/ForeignAllocations.h"
#include "support/Runner.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

using support::RunResult;

// The player's look sensitivity and its camera's far clip after the scene has started.
std::string ExpectLook(const char* sensitivity, const char* farClip)
{
    return std::string(R"([{"seconds": 1},
  {"expect": {"object": "CameraRoot", "component": "Trekkor::SmoothLook", "field": "sensitivityMouse", "equals": )") +
           sensitivity + R"(}},
  {"expect": {"object": "Camera", "component": "Camera", "field": "farClipPlane", "equals": )" +
           farClip + "}}]";
}

// Direct scene launches of the runner on one preferences file, as `--scene` starts the game.
class SavedSettingsLaunchTest : public ::testing::Test {
protected:
    // Saves the record of a player who set the look sensitivity to 0.9 and the view distance to super low by hand.
    void SaveHandPickedSettings() const
    {
        ASSERT_TRUE(engine::Preferences::Open(prefs));
        engine::Preferences::SetString(OfflineDataManager::kRecordKey,
                                       R"({"graphicQuality": 3, "camSensitivity": 0.9, "viewDistance": 2, "renderscale": 0.75})");
        engine::Preferences::SetInt(SettingsScript::kFirstRunKey, 1);
        engine::Preferences::Close();
    }
    // Launches the scene with a play script of the given steps, headless or in a small window.
    RunResult Launch(const std::string& scene, const std::string& steps, bool window = false) const
    {
        const std::string script = dir.Path("play.json");
        std::ofstream(script) << steps;
        std::vector<std::string> args{"--scene", scene, "--play", script, "--prefs", prefs, "--log", "debug"};
        if (window) args.insert(args.begin(), {"--window", "640x360"});
        return support::RunRunner(args, dir.Path("run.log"), !window);
    }

    support::TempDir dir;
    const std::string prefs = dir.Path("prefs.sqlite");
};

TEST_F(SavedSettingsLaunchTest, EveryGameplaySceneAppliesTheSavedSettingsOnADirectLaunch)
{
    SaveHandPickedSettings();
    for (const char* scene : {"Museum", "City", "TestCourse"}) {
        SCOPED_TRACE(scene);
        const RunResult run = Launch(scene, ExpectLook("0.9", "250"));
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
}

TEST_F(SavedSettingsLaunchTest, AWindowStartsANewPlayerOnLowNamingTheRendererThenAppliesTheSavedSettings)
{
    const bool display = [] {
        support::ForeignAllocations foreign;
        return engine::Window::DisplayAvailable();
    }();
    if (!display) GTEST_SKIP() << "no display: the launch opens a window (run it under xvfb-run)";
    // The window's system libraries keep allocations past exit that the leak check would blame on the runner.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string kept = sanitizer ? sanitizer : "";
    setenv("ASAN_OPTIONS", (kept + ":detect_leaks=0").c_str(), 1);
    const RunResult first = Launch("Museum", ExpectLook("0.5", "250"), true);
    SaveHandPickedSettings();
    const RunResult second = Launch("Museum", ExpectLook("0.9", "250"), true);
    setenv("ASAN_OPTIONS", kept.c_str(), 1);

    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("SettingsScript: a new player starts on the Low preset ('"), std::string::npos) << first.output;
    if (first.output.find("llvmpipe") != std::string::npos) {
        EXPECT_NE(first.output.find("', a software renderer)"), std::string::npos) << first.output;
    }
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

} // namespace

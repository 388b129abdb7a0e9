#include "support/Runner.h"
#include "support/TempDir.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

// Every scene the game ships loads and plays its first two seconds without a warning or an error
// line: a broken reference, an unknown field or a template that does not fit shows up here.
TEST(ShippedScenesTest, EverySceneRunsWithoutWarnings)
{
    support::TempDir dir;
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUORVIX_CONTENT_DIR "/Scenes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string scene = entry.path().stem().string();
        const support::RunResult run = support::RunRunner(
            {"--scene", scene, "--frames", "120", "--log", "warning", "--prefs", dir.Path(scene + ".sqlite")}, dir.Path("run.log"));
        EXPECT_EQ(run.exitCode, 0) << scene << "\n" << run.output;
        EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << scene << "\n" << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << scene << "\n" << run.output;
        ++scenes;
    }
    EXPECT_GE(scenes, 5) << "the main menu, museum, city, test course and sandbox";
}

} // namespace

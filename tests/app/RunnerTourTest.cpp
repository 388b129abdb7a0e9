#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "game/core/save/OfflineDataManager.h"
#include "support/ForeignAllocations.h"
#include "support/Runner.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>

namespace {

// RGBA pixels of a PNG file; empty when it cannot be read.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

Picture Read(const std::string& file)
{
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!pixels) return {};
    picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(pixels);
    return picture;
}

std::size_t DistinctColours(const Picture& picture)
{
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
        colours.insert(picture.rgba[i] | picture.rgba[i + 1] << 8 | picture.rgba[i + 2] << 16);
    return colours.size();
}

// The share of pixels whose colour differs between two pictures of one size.
double DifferingShare(const Picture& a, const Picture& b)
{
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        differing += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
    return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

bool DisplayAvailable()
{
    support::ForeignAllocations foreign;
    return engine::Window::DisplayAvailable();
}

// Runs the runner in a window without the leak check, which would blame the window's system libraries
// (the desktop bus, the GL driver) for the allocations they keep past exit; the runner's own code is
// leak-checked by the headless runs.
support::RunResult RunInAWindow(const std::vector<std::string>& args, const std::string& log)
{
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string kept = sanitizer ? sanitizer : "";
    setenv("ASAN_OPTIONS", (kept + ":detect_leaks=0").c_str(), 1);
    const support::RunResult run = support::RunRunner(args, log, false);
    setenv("ASAN_OPTIONS", kept.c_str(), 1);
    return run;
}

TEST(RunnerTourTest, TheWindowedTourShootsDistinctScreens)
{
    if (!DisplayAvailable()) GTEST_SKIP() << "no display: the tour draws in a window (run it under xvfb-run)";
    const std::filesystem::path dir = QUORVIX_TOUR_DIR;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const support::RunResult run = RunInAWindow({"--window", "1280x720", "--scene", "MainMenu", "--play", QUORVIX_TOUR_SCRIPT, "--shots",
                                                 dir.string(), "--prefs", (dir / "prefs.sqlite").string(), "--log", "warning"},
                                                (dir / "run.log").string());
    // The particle effects of the stations, side by side in a small scene, playing.
    const support::RunResult particles = RunInAWindow({"--window", "1280x720", "--content", QUORVIX_TEST_FIXTURES "/render/content",
                                                       "--scene", "Particles", "--play", QUORVIX_PARTICLES_SCRIPT, "--shots", dir.string(),
                                                       "--prefs", (dir / "particles.sqlite").string(), "--log", "warning"},
                                                      (dir / "particles.log").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(particles.exitCode, 0) << particles.output;

    const std::array<const char*, 8> names = {"main-menu.png",           "museum.png",    "research-sign.png", "display-case.png",
                                              "display-case-screen.png", "inventory.png", "map.png",           "particles.png"};
    std::vector<Picture> pictures;
    for (const char* name : names) {
        pictures.push_back(Read((dir / name).string()));
        const Picture& picture = pictures.back();
        ASSERT_EQ(picture.width, 1280) << name;
        ASSERT_EQ(picture.height, 720) << name;
        EXPECT_GT(DistinctColours(picture), 32u) << name << " is blank";
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(DifferingShare(pictures[i], pictures[j]), 0.05) << names[i] << " looks like " << names[j];
}

// The town's battle screen with a line-up being picked from the jars of a saved record, then the
// battle of the rookie cup's first level under way on its stage.
TEST(RunnerTourTest, TheWindowedBattleShootsItsScreenAndItsStage)
{
    if (!DisplayAvailable()) GTEST_SKIP() << "no display: the tour draws in a window (run it under xvfb-run)";
    const std::filesystem::path dir = std::filesystem::path(QUORVIX_TOUR_DIR).parent_path() / "battle-tour";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string prefs = (dir / "prefs.sqlite").string();
    ASSERT_TRUE(engine::Preferences::Open(prefs));
    engine::Preferences::SetString(
        OfflineDataManager::kRecordKey,
        R"({"money": 1000, "globalBagItemsList": [{"ItemID": "jar", "ItemSlot": 0, "ItemProperties": "mossback|1"},)"
        R"( {"ItemID": "jar", "ItemSlot": 1, "ItemProperties": "cindermane|5"},)"
        R"( {"ItemID": "jar", "ItemSlot": 2, "ItemProperties": "glacierhorn|5"}]})");
    engine::Preferences::Close();

    const support::RunResult run = RunInAWindow({"--window", "1280x720", "--scene", "City", "--play", QUORVIX_BATTLE_TOUR_SCRIPT, "--shots",
                                                 dir.string(), "--prefs", prefs, "--log", "warning"},
                                                (dir / "run.log").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Picture screen = Read((dir / "battle-screen.png").string()), stage = Read((dir / "battle.png").string());
    for (const Picture* picture : {&screen, &stage}) {
        ASSERT_EQ(picture->width, 1280);
        ASSERT_EQ(picture->height, 720);
        EXPECT_GT(DistinctColours(*picture), 32u);
    }
    EXPECT_GT(DifferingShare(screen, stage), 0.05) << "the battle looks like its screen";
}

// The town's Lp lootbox in a window at two sizes: its strip mid-spin, then the claim panel of the drawn item.
TEST(RunnerTourTest, TheWindowedLootboxShootsItsStripAndItsClaimPanel)
{
    if (!DisplayAvailable()) GTEST_SKIP() << "no display: the tour draws in a window (run it under xvfb-run)";
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const std::filesystem::path dir = std::filesystem::path(QUORVIX_TOUR_DIR).parent_path() / ("lootbox-tour-" + size);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string prefs = (dir / "prefs.sqlite").string();
        ASSERT_TRUE(engine::Preferences::Open(prefs));
        engine::Preferences::SetString(OfflineDataManager::kRecordKey, R"({"money": 1000})");
        engine::Preferences::Close();
        const support::RunResult run = RunInAWindow({"--window", size, "--scene", "City", "--play", QUORVIX_LOOTBOX_TOUR_SCRIPT, "--shots",
                                                     dir.string(), "--prefs", prefs, "--log", "warning"},
                                                    (dir / "run.log").string());
        ASSERT_EQ(run.exitCode, 0) << size << run.output;
        const Picture strip = Read((dir / "lootbox-strip.png").string()), claim = Read((dir / "lootbox-claim.png").string());
        for (const Picture* picture : {&strip, &claim}) {
            ASSERT_EQ(picture->width, width) << size;
            ASSERT_EQ(picture->height, height) << size;
            EXPECT_GT(DistinctColours(*picture), 32u) << size;
        }
        EXPECT_GT(DifferingShare(strip, claim), 0.05) << size << ": the claim panel looks like the strip";
    }
}

} // namespace

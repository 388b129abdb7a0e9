/*
 * Plays a scripted tour of chapter 1 in a real window and judges the two screenshots it leaves.
 * The test first writes a saved record that puts the player at the right quest, then starts the
 * runner on it. The pictures are not compared with stored ones: each must hold enough colours, and
 * the two must differ enough.
 */
#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "game/core/save/OfflineDataManager.h"
#include "support/ForeignAllocations.h"
#include "support/Runner.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>

namespace {

// RGB colours of a PNG file of the given size; empty when it cannot be read or has another size.
std::vector<std::uint32_t> Pixels(const std::string& file, int width, int height)
{
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels gives four bytes per pixel whatever the file holds, which the indexing
    // below relies on.
    unsigned char* rgba = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!rgba) return {};
    std::vector<std::uint32_t> out;
    // Red takes the lowest byte and alpha is dropped: red 1, green 2, blue 3 gives 0x030201.
    if (w == width && h == height)
        for (int i = 0; i < w * h; ++i) out.push_back(rgba[i * 4] | rgba[i * 4 + 1] << 8 | rgba[i * 4 + 2] << 16);
    stbi_image_free(rgba);
    return out;
}

// A saved record whose tutorial is done and whose chapter 1 has reached quest 33 (Joko's).
std::string RecordAtQuest33()
{
    std::string quests;
    for (int n = 1; n <= 14; ++n) quests += R"({"questID": "Story0-)" + std::to_string(n) + R"(", "currProgress": 1, "isClaimed": true},)";
    for (int n = 15; n <= 32; ++n) quests += R"({"questID": "Story1-)" + std::to_string(n) + R"(", "currProgress": 1, "isClaimed": true},)";
    // Drops the comma after the last quest, which JSON does not allow.
    quests.pop_back();
    return R"({"money": 100, "questDataList": [)" + quests + "]}";
}

TEST(RunnerTourTest, ChapterOneShowsJokoWithHisMarkerAndAFrameOfTheChaseTimeline)
{
    support::ForeignAllocations foreign;
    if (!engine::Window::DisplayAvailable()) GTEST_SKIP() << "no display: the tour draws in a window (run it under xvfb-run)";
    const std::filesystem::path dir = std::filesystem::path(QUORVIX_TOUR_DIR).parent_path() / "chapter1-tour";
    // Clears earlier shots, so an old picture cannot pass for one from this run.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string prefs = (dir / "prefs.sqlite").string();
    ASSERT_TRUE(engine::Preferences::Open(prefs));
    engine::Preferences::SetString(OfflineDataManager::kRecordKey, RecordAtQuest33());
    // Closed before the runner opens the same file.
    engine::Preferences::Close();

    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // Copied because the setenv below may invalidate the pointer from getenv.
    const std::string kept = sanitizer ? sanitizer : "";
    // The window's system libraries keep allocations past exit; the headless runs check the runner's leaks.
    setenv("ASAN_OPTIONS", (kept + ":detect_leaks=0").c_str(), 1);
    const std::string script = (std::filesystem::path(QUORVIX_TOUR_SCRIPT).parent_path() / "Chapter1.json").string();
    const support::RunResult run = support::RunRunner(
        {"--window", "1280x720", "--scene", "City", "--play", script, "--shots", dir.string(), "--prefs", prefs, "--log", "warning"},
        (dir / "run.log").string(), false);
    setenv("ASAN_OPTIONS", kept.c_str(), 1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto giver = Pixels((dir / "chapter1-giver.png").string(), 1280, 720);
    const auto timeline = Pixels((dir / "chapter1-timeline.png").string(), 1280, 720);
    ASSERT_FALSE(giver.empty());
    ASSERT_FALSE(timeline.empty());
    // More than 32 distinct colours rules out a blank or nearly flat picture.
    EXPECT_GT(std::set<std::uint32_t>(giver.begin(), giver.end()).size(), 32u);
    EXPECT_GT(std::set<std::uint32_t>(timeline.begin(), timeline.end()).size(), 32u);
    std::size_t differing = 0;
    // Both lists hold 1280 x 720 = 921600 pixels, so one index serves both; more than 46080 of
    // them must differ.
    for (std::size_t i = 0; i < giver.size(); ++i) differing += giver[i] != timeline[i];
    EXPECT_GT(static_cast<double>(differing) / static_cast<double>(giver.size()), 0.05) << "the timeline's shot looks like the street";
}

} // namespace

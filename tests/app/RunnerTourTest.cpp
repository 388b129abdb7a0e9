#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "game/core/save/OfflineDataManager.h"
#include "support/ForeignAllocations.h"
#include "support/Runner.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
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

// Quest records, with commas between them, of a story line claimed from its first to its last number.
std::string Claimed(const std::string& line, int first, int last)
{
    std::string quests;
    for (int n = first; n <= last; ++n)
        quests += std::string(n > first ? ", " : "") + R"({"questID": ")" + line + "-" + std::to_string(n) +
                  R"(", "currProgress": 1, "isClaimed": true})";
    return quests;
}

// A saved record holding the quests and further fields (each ending in a comma) beside its money and the
// default render scale, in the morning.
std::string Record(const std::string& quests, const std::string& fields = "")
{
    return "{" + fields + R"( "money": 5000, "currTime": 10, "renderscale": 0.5, "questDataList": [)" + quests + "]}";
}

// A saved record with the tutorial done, then the quests given.
std::string AfterTheTutorial(const std::string& quests = "", const std::string& fields = "")
{
    return Record(Claimed("Story0", 1, 14) + (quests.empty() ? "" : ", " + quests), fields);
}

// A bag entry of a jar holding the monster ("id|tier") in the slot.
std::string Jar(int slot, const char* monster)
{
    return R"({"ItemID": "jar", "ItemSlot": )" + std::to_string(slot) + R"(, "ItemProperties": ")" + monster + R"("})";
}

// One windowed run of a script of tests/play-window and the screenshots it must write.
struct TourRun {
    // The test's name and the folder of tests/tour it writes into.
    std::string name;
    // The script's file in tests/play-window.
    std::string script;
    // The scene the run starts in.
    std::string scene;
    // The saved record the run starts from; empty for a new game.
    std::string record;
    // The screenshots the script writes.
    std::vector<std::string> shots;
    // The window's size.
    int width;
    int height;
    // The content folder; empty for the game's own.
    std::string content;
};

// A run of the script in a window of the size (1280×720 unless given).
TourRun Run(std::string name, std::string script, std::string scene, std::string record, std::vector<std::string> shots, int width = 1280,
            int height = 720, std::string content = "")
{
    return {std::move(name), std::move(script), std::move(scene), std::move(record), std::move(shots), width, height, std::move(content)};
}

std::ostream& operator<<(std::ostream& out, const TourRun& run) { return out << run.name; }

std::vector<TourRun> TourRuns()
{
    const std::string tutorialDone = AfterTheTutorial();
    return {
        Run("Tour", "Tour.json", "MainMenu", "",
            {"main-menu.png", "settings.png", "museum.png", "research-sign.png", "display-case.png", "display-case-screen.png",
             "inventory.png", "map.png"}),
        Run("Particles", "Particles.json", "Particles", "", {"particles.png"}, 1280, 720, QUORVIX_TEST_FIXTURES "/render/content"),
        Run("Indonesian", "Indonesian.json", "MainMenu", "", {"main-menu-id.png", "museum-id.png"}),
        Run("Town", "Town.json", "City", tutorialDone,
            {"museum-outside.png", "town-noon.png", "jar-shop.png", "stone-shop.png", "artifact-shop.png", "hud-crosshair.png",
             "town-night.png"}),
        Run("TownScreens", "TownScreens.json", "City", tutorialDone,
            {"chest.png", "dex.png", "map-marker.png", "side-story-giver.png", "side-story-dialogue.png"}),
        Run("MuseumScreens", "MuseumScreens.json", "Museum",
            AfterTheTutorial("", R"("achievementDataList": [{"id": "achievement-buyitem-1", "progress": 5, "claimed": false}],)"),
            {"achievements.png", "redeem-code.png", "claim-screen.png", "room-plans.png", "room-confirm.png", "west-wing.png"}),
        Run("Visitors", "Visitors.json", "Museum", tutorialDone, {"visitors.png"}),
        Run("Building", "Building.json", "Museum",
            Record("", R"("handItemsList": [{"ItemID": "painting-legendary", "ItemSlot": 0, "ItemProperties": "lukisan-glacierhorn"}],)"),
            {"painting.png", "painted-wall.png", "build-mode.png"}),
        Run("Stations", "Stations.json", "Museum", "", {"research.png", "combine.png"}),
        Run("Summon", "Summon.json", "Museum", "", {"summoning.png"}),
        Run("Story", "Story.json", "Museum", "", {"story-quest-giver.png", "story-dialogue.png", "tutorial-popup.png"}),
        Run("StoryTown", "StoryTown.json", "City", Record(Claimed("Story0", 1, 6), R"("name": "Rani",)"),
            {"cutscene-answers.png", "cutscene-camera.png", "catch-essence.png", "story-timeline.png"}),
        Run("Chapter1", "Chapter1.json", "City", AfterTheTutorial(Claimed("Story1", 15, 32)),
            {"chapter1-giver.png", "chapter1-timeline.png"}),
        Run("MiniQuests", "MiniQuests.json", "City", "", {"miniquest-givers.png", "miniquest-offer.png", "miniquest-in-progress.png"}),
        Run("Journal", "Journal.json", "City", "", {"journal.png", "journal-side.png"}),
        Run("Fishing", "Minigames-Fishing.json", "City", "", {"fishing-bar.png"}),
        Run("Basketball", "Minigames-Basketball.json", "City", Record(""), {"basketball-throw.png"}),
        Run("TreasureHunt", "Minigames-Timed.json", "City", "", {"timed-countdown.png", "timed-treasure-highlight.png"}),
        Run("ObstacleCourse", "Minigames-Course.json", "City", "", {"course-countdown.png", "course-run.png"}),
        Run("Economy", "Economy.json", "City", AfterTheTutorial(), {"market.png", "market-buy.png", "market-sell.png", "ripe-plot.png"}),
        Run("Battle", "Battle.json", "City",
            Record("", R"("globalBagItemsList": [)" + Jar(0, "mossback|1") + ", " + Jar(1, "cindermane|5") + ", " +
                           Jar(2, "glacierhorn|5") + "],"),
            {"battle-screen.png", "battle.png"}),
        Run("Lootbox", "Lootbox.json", "City", Record(""), {"lootbox-strip.png", "lootbox-claim.png"}),
        Run("Lootbox1920x1080", "Lootbox.json", "City", Record(""), {"lootbox-strip.png", "lootbox-claim.png"}, 1920, 1080),
    };
}

class RunnerTourTest : public ::testing::TestWithParam<TourRun> {};

// The script plays to its end in a window, and each of its screenshots is of the window's size, not
// blank and unlike the others.
TEST_P(RunnerTourTest, ShootsDistinctScreens)
{
    if (!DisplayAvailable()) GTEST_SKIP() << "no display: the tour draws in a window (run it under xvfb-run)";
    const TourRun& tour = GetParam();
    const std::filesystem::path dir = std::filesystem::path(QUORVIX_TOUR_DIR) / tour.name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string prefs = (dir / "prefs.sqlite").string();
    if (!tour.record.empty()) {
        ASSERT_TRUE(engine::Preferences::Open(prefs));
        engine::Preferences::SetString(OfflineDataManager::kRecordKey, tour.record);
        engine::Preferences::Close();
    }
    std::vector<std::string> args = {"--window", std::to_string(tour.width) + "x" + std::to_string(tour.height),
                                     "--scene",  tour.scene,
                                     "--play",   (std::filesystem::path(QUORVIX_TOUR_SCRIPTS) / tour.script).string(),
                                     "--shots",  dir.string(),
                                     "--prefs",  prefs,
                                     "--log",    "warning"};
    if (!tour.content.empty()) args.insert(args.end(), {"--content", tour.content});
    const support::RunResult run = RunInAWindow(args, (dir / "run.log").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<Picture> pictures;
    for (const std::string& name : tour.shots) {
        pictures.push_back(Read((dir / name).string()));
        const Picture& picture = pictures.back();
        ASSERT_EQ(picture.width, tour.width) << name;
        ASSERT_EQ(picture.height, tour.height) << name;
        EXPECT_GT(DistinctColours(picture), 32u) << name << " is blank";
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(DifferingShare(pictures[i], pictures[j]), 0.05) << tour.shots[i] << " looks like " << tour.shots[j];
}

INSTANTIATE_TEST_SUITE_P(Scripts, RunnerTourTest, ::testing::ValuesIn(TourRuns()),
                         [](const ::testing::TestParamInfo<TourRun>& info) { return info.param.name; });

} // namespace

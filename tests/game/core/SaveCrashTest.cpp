/*
 * Kills a process in the middle of saving, again and again, and checks that the stored record is a
 * complete one. In each round a forked child saves growing generations and reports each finished
 * save through a pipe; the parent kills it after a random pause, reopens the same file and loads
 * it. The name, balance and item count all derive from the generation number, so a mix of two
 * saves shows up as a mismatch.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/prefs/Preferences.h"
#include "game/core/save/OfflineDataManager.h"
#include "support/TempDir.h"

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRounds = 30;

// Shared by the child that writes and the parent that checks. Generation 0 has no items,
// generation 10 has 30.
int ItemsOf(int generation) { return 3 * generation; }

OfflineDataManager* MakeStore()
{
    auto* store = engine::GameObject::Create("OfflineDataManager")->AddComponent<OfflineDataManager>();
    store->LoadDataOffline();
    return store;
}

// The child: saves records of growing generations for ever, reporting each finished save on the pipe.
[[noreturn]] void SaveForever(const std::string& file, int generation, int report)
{
    // _exit ends the child without running the exit handlers it inherited from the test process.
    if (!engine::Preferences::Open(file)) _exit(1);
    OfflineDataManager* store = MakeStore();
    for (;; ++generation) {
        store->playerName = "generation " + std::to_string(generation);
        store->money = static_cast<float>(generation);
        store->globalBagItemsList.clear();
        for (int i = 0; i < ItemsOf(generation); ++i)
            store->globalBagItemsList.emplace_back("item-" + std::to_string(generation), i, "mon|" + std::to_string(i));
        store->SaveAllData(true, false, false);
        // Reported only after the save has returned, so a reported generation must be in the file.
        if (write(report, &generation, sizeof generation) != sizeof generation) _exit(1);
    }
}

// The last generation the child reported, or `none` when it reported nothing.
int LastReported(int pipe, int none)
{
    int last = none;
    int generation = 0;
    while (read(pipe, &generation, sizeof generation) == sizeof generation) last = generation;
    return last;
}

TEST(SaveCrash, KilledSavesLeaveThePreviousOrTheNewRecordWhole)
{
    support::TempDir dir;
    const std::string file = dir.Path("prefs.sqlite");
    // The seed fixes the pauses, but where in a save the kill lands still varies.
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> pause(0, 60000);
    int stored = -1;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // Preferences are not open in the parent at this point, so the child opens the file for
        // itself.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(file, stored + 1, fds[1]);
        }
        // Left open, this end would keep LastReported waiting for ever.
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself in round " << round;
        const int reported = LastReported(fds[0], stored);
        close(fds[0]);

        ASSERT_TRUE(engine::Preferences::Open(file));
        LogCapture log;
        OfflineDataManager* store = MakeStore();
        if (engine::Preferences::HasKey(OfflineDataManager::kRecordKey)) {
            const int generation = static_cast<int>(store->money);
            // One more than reported is allowed because the kill can fall between the save and its
            // report: with 7 reported, 7 or 8 may be stored.
            EXPECT_TRUE(generation == reported || generation == reported + 1)
                << "round " << round << ": stored " << generation << ", last reported " << reported;
            EXPECT_EQ(store->playerName, "generation " + std::to_string(generation));
            ASSERT_EQ(store->globalBagItemsList.size(), static_cast<std::size_t>(ItemsOf(generation)));
            // Generation 0 has an empty list, on which back() is undefined.
            if (generation > 0) {
                EXPECT_EQ(store->globalBagItemsList.back().ItemProperties, "mon|" + std::to_string(ItemsOf(generation) - 1));
            }
            stored = generation;
        } else {
            EXPECT_EQ(reported, -1) << "round " << round << ": a reported save is missing";
        }
        EXPECT_FALSE(log.HasError("")) << "round " << round;
        engine::Loop::Shutdown();
        engine::Preferences::Close();
    }
    EXPECT_GE(stored, 10) << "too few saves ran to tell anything";
}

} // namespace

// Frames of the real test course and museum run headless, as the runner runs them, and how many
// times faster than real time they go (goal: 500 or more).
#include "ProcessCpuSeconds.h"
#include "RunBenchmarks.h"
#include "TempFolder.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Preferences.h"
#include "game/player/controller/GameInit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kScenes[] = {"TestCourse", "Museum"};

// A folder of its own for the preferences files, one a run, so that no run finds another's.
const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = MakeTempFolder("quorvix-headless-bench");
    return folder;
}

// Starts the game on a fresh preferences file and loads the scene, letting its first two seconds run; false when it does not load.
bool Start(const char* scene)
{
    static int runs = 0;
    engine::Preferences::Open((Folder() / ("run" + std::to_string(++runs) + ".sqlite")).string());
    engine::SceneFiles::Install();
    Trekkor::GameInit::Init();
    if (!engine::SceneManager::LoadScene(scene)) return false;
    engine::Loop::RunFrames(120, kFrame);
    return true;
}

void Stop()
{
    engine::Loop::Shutdown();
    engine::Preferences::Close();
}

void BM_HeadlessFrame(benchmark::State& state)
{
    const char* scene = kScenes[state.range(0)];
    state.SetLabel(scene);
    if (!Start(scene)) state.SkipWithError("the scene did not load");
    for (auto _ : state) engine::Loop::RunFrame(kFrame);
    Stop();
}
BENCHMARK(BM_HeadlessFrame)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// Game seconds per second of the wall clock and per second of the process's CPU time (which a busy machine
// disturbs less) over a minute of play, the best of three runs each.
struct Multiple {
    double wall = 0.0;
    double cpu = 0.0;
};

Multiple RealTimeMultiple(const char* scene)
{
    constexpr int kFrames = 3600;
    constexpr double kPlayed = kFrames * kFrame;
    Multiple best;
    for (int round = 0; round < 3; ++round) {
        if (!Start(scene)) return {};
        const auto wallBegin = std::chrono::steady_clock::now();
        const double cpuBegin = ProcessCpuSeconds();
        engine::Loop::RunFrames(kFrames, kFrame);
        const double cpu = ProcessCpuSeconds() - cpuBegin;
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallBegin;
        Stop();
        best.wall = std::max(best.wall, kPlayed / wall.count());
        best.cpu = std::max(best.cpu, kPlayed / cpu);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    if (!RunBenchmarks(argc, argv)) return 1;
    for (const char* scene : kScenes) {
        const Multiple multiple = RealTimeMultiple(scene);
        std::printf("%s headless: %.0f times real time by the wall clock, %.0f by CPU time (goal 500)\n", scene, multiple.wall,
                    multiple.cpu);
    }
    std::filesystem::remove_all(Folder());
    return 0;
}

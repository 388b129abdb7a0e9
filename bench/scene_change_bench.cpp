// A change from the museum to the town through the museum's door, on the real content: the time of
// each frame from the door until the town has run a while, and the largest of them (wall clock, and
// the main thread's CPU time, which other programs on the machine do not inflate).
#include "RunBenchmarks.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Preferences.h"
#include "game/player/controller/GameInit.h"
#include "game/player/interaction/OnTriggerChangeSceneTeleport.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames run in the museum before the door, and from the door on (five seconds).
constexpr int kSettleFrames = 30;
constexpr int kChangeFrames = 300;

// Milliseconds of CPU time the calling thread has used.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void MuseumToTown(benchmark::State& state)
{
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() / "quorvix-scene-change-bench.sqlite";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(prefs);
        engine::Preferences::Open(prefs.string());
        engine::Random::InitState(1);
        engine::SceneFiles::Install();
        Trekkor::GameInit::Init();
        engine::GameObject* door = engine::SceneManager::LoadScene("Museum") ? engine::GameObject::Find("Teleporter To City") : nullptr;
        if (!door) {
            state.SkipWithError("the museum or its door did not load");
            break;
        }
        engine::Loop::RunFrames(kSettleFrames, kFrame);
        state.ResumeTiming();
        door->GetComponent<OnTriggerChangeSceneTeleport>()->DoTeleport();
        double largest = 0.0;
        double largestCpu = 0.0;
        for (int i = 0; i < kChangeFrames; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            const double beginCpu = ThreadCpuMs();
            engine::Loop::RunFrame(kFrame);
            largest = std::max(largest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
            largestCpu = std::max(largestCpu, ThreadCpuMs() - beginCpu);
        }
        state.PauseTiming();
        const bool arrived = engine::SceneManager::GetActiveScene() && engine::SceneManager::GetActiveScene()->name() == "City";
        state.counters["largest_frame_ms"] = largest;
        state.counters["largest_frame_cpu_ms"] = largestCpu;
        engine::Loop::Shutdown();
        engine::Preferences::Close();
        state.ResumeTiming();
        if (!arrived) state.SkipWithError("the town did not become the active scene");
    }
}

} // namespace

BENCHMARK(MuseumToTown)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarks(argc, argv) ? 0 : 1; }

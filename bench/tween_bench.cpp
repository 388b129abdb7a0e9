// Cost of advancing 10,000 running tweens by one frame, beside a plain loop that eases the same
// number of values stored in an array.
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "game/RegisterAllTypes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no tween ends while the benchmark runs.
constexpr float kDuration = 1.0e6f;

// Spreads the end points over a 100 by 100 grid, the same for both sides: i = 1234 gives (34, 12,
// 1).
glm::vec3 Target(int i) { return {static_cast<float>(i % 100), static_cast<float>(i / 100), 1.0f}; }

// Makes one object for each tween. It runs once, from main, so creation is never part of a timed
// step.
void StartTweens()
{
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform* t = engine::GameObject::Create("tweened")->transform();
        engine::Tween::LocalPosition(t, Target(i), kDuration).SetEase(engine::EaseType::OutSine);
    }
}

// The least state one eased value needs, with the same duration as the engine's tweens.
struct PlainTween {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float elapsed = 0.0f;
    float duration = kDuration;
};

// Built on the first call and kept after it, so elapsed time carries on from one PlainFrame to the
// next.
std::vector<PlainTween>& PlainTweens()
{
    static std::vector<PlainTween> tweens = [] {
        std::vector<PlainTween> made(kTweens);
        for (int i = 0; i < kTweens; ++i) made[static_cast<std::size_t>(i)].to = Target(i);
        return made;
    }();
    return tweens;
}

// Results go to an array of their own, apart from the tween state.
std::vector<glm::vec3>& PlainValues()
{
    static std::vector<glm::vec3> values(kTweens);
    return values;
}

void TweenFrame() { engine::Loop::RunFrame(kFrame); }

void PlainFrame()
{
    auto& tweens = PlainTweens();
    auto& values = PlainValues();
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        PlainTween& t = tweens[i];
        t.elapsed += kFrame;
        // The cap at 1 holds a finished value at its end point.
        float eased = engine::Easing::Evaluate(engine::EaseType::OutSine, std::min(t.elapsed / t.duration, 1.0f));
        values[i] = t.from + (t.to - t.from) * eased;
    }
    // Makes the written values count as used; otherwise the compiler could drop the loop's stores.
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
}

// The step is a template argument, so both sides run through the same harness without a pointer
// chosen at run time.
template <void (*Step)()> void Run(benchmark::State& state)
{
    for (auto _ : state) Step();
    state.SetItemsProcessed(state.iterations() * kTweens);
}

BENCHMARK(Run<TweenFrame>)->Name("10000 tweens, one frame");
BENCHMARK(Run<PlainFrame>)->Name("plain loop over 10000 values");

// Seconds per call of each step, the best of several rounds that alternate between them, so that
// both see the same load on the machine.
std::pair<double, double> SecondsPerCall(void (*first)(), void (*second)())
{
    constexpr int kRounds = 15;
    constexpr int kCalls = 100;
    auto time = [](void (*step)()) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCalls; ++i) step();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        return elapsed.count() / kCalls;
    };
    // Each side keeps its own minimum, so the two best times may come from different rounds.
    std::pair<double, double> best{1e30, 1e30};
    for (int round = 0; round < kRounds; ++round) {
        best.first = std::min(best.first, time(first));
        best.second = std::min(best.second, time(second));
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    RegisterAllTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Comes before the benchmarks because TweenFrame only advances what is already running. The
    // same tweens then serve the comparison too.
    StartTweens();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto [tweens, plain] = SecondsPerCall(TweenFrame, PlainFrame);
    // Shows whether all 10,000 tweens were still running when the timing ended.
    std::printf("running tweens: %zu\n", engine::Tween::runningCount());
    // Seconds become microseconds here, while the ratio needs no conversion.
    std::printf("tweens %.1f us, plain loop %.1f us per frame: ratio %.2f (goal <= 2)\n", tweens * 1e6, plain * 1e6, tweens / plain);
    engine::Loop::Shutdown();
    return 0;
}

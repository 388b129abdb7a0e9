// Frame updates of many behaviours through the loop, against a plain loop of virtual calls.
#include "RunBenchmarks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

constexpr int kObjects = 10000;
constexpr float kFrame = 0.001f;

// Counts its frame updates.
class UpdateCounter : public engine::Behaviour {
public:
    long long count = 0;

protected:
    void OnUpdate() override { ++count; }
};

// The plain side: one virtual call per object per frame.
class PlainUpdatable {
public:
    virtual ~PlainUpdatable() = default;
    virtual void Update() = 0;
};

// Same work, size and counter offset as UpdateCounter: the filler stands for the engine's per-object state.
class PlainCounter : public PlainUpdatable {
public:
    void Update() override { ++count; }

private:
    [[maybe_unused]] char state_[sizeof(engine::Behaviour) - sizeof(PlainUpdatable)] = {};

public:
    long long count = 0;
};
static_assert(sizeof(PlainCounter) == sizeof(UpdateCounter));

namespace {

// Fills the world with counters that have had their first frame, and the plain side with as many objects:
// made after the game objects, or each right after its game object so that both sides are as scattered.
// A huge fixed step keeps physics steps out.
std::vector<std::unique_ptr<PlainUpdatable>> MakeWorld(bool interleaved)
{
    engine::Time::SetFixedDeltaTime(1.0e9f);
    std::vector<std::unique_ptr<PlainUpdatable>> plain;
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject::Create("counter")->AddComponent<UpdateCounter>();
        if (interleaved) plain.push_back(std::make_unique<PlainCounter>());
    }
    while (plain.size() < static_cast<std::size_t>(kObjects)) plain.push_back(std::make_unique<PlainCounter>());
    engine::Loop::RunFrame(kFrame);
    return plain;
}

void PlainFrame(const std::vector<std::unique_ptr<PlainUpdatable>>& plain)
{
    for (const auto& p : plain) p->Update();
    benchmark::ClobberMemory();
}

void BM_LoopRunFrame(benchmark::State& state)
{
    MakeWorld(false);
    auto* first = engine::Object::FindObjectOfType<UpdateCounter>();
    for (auto _ : state) engine::Loop::RunFrame(kFrame);
    state.SetItemsProcessed(state.iterations() * kObjects);
    if (first->count != state.iterations() + 1) state.SkipWithError("updates were missed");
    engine::Loop::Shutdown();
}
BENCHMARK(BM_LoopRunFrame)->Unit(benchmark::kMicrosecond);

void BM_LoopRunFrameEmpty(benchmark::State& state)
{
    for (auto _ : state) engine::Loop::RunFrame(kFrame);
    engine::Loop::Shutdown();
}
BENCHMARK(BM_LoopRunFrameEmpty);

void BM_PlainVirtualLoop(benchmark::State& state)
{
    auto plain = MakeWorld(false);
    engine::Loop::Shutdown();
    for (auto _ : state) PlainFrame(plain);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

// Mean time of one frame over a short run, in nanoseconds.
template <class F> double FrameNs(F frame)
{
    constexpr int kFrames = 100;
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) frame();
    std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - begin;
    return took.count() / kFrames;
}

// Times both sides in alternating rounds, so that load on the machine hits them alike; the best round counts.
void Compare(bool interleaved, const char* title)
{
    auto plain = MakeWorld(interleaved);
    double loop = 1e300;
    double direct = 1e300;
    for (int round = 0; round < 50; ++round) {
        loop = std::min(loop, FrameNs([] { engine::Loop::RunFrame(kFrame); }));
        direct = std::min(direct, FrameNs([&] { PlainFrame(plain); }));
    }
    engine::Loop::Shutdown();
    std::printf("%s: Loop::RunFrame %.1f us, plain virtual loop %.1f us, ratio %.2fx\n", title, loop / 1000.0, direct / 1000.0,
                loop / direct);
}

} // namespace

int main(int argc, char** argv)
{
    if (!RunBenchmarks(argc, argv)) return 1;

    std::printf("One frame of %d behaviours:\n", kObjects);
    Compare(false, "plain objects made together");
    Compare(true, "plain objects made among the game objects");
    return 0;
}

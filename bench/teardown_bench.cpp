// Tearing down many root objects: destroyed one by one, or with their scene unloaded. Linear
// teardown takes about ten times as long for ten times the roots.
#include "RunBenchmarks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Makes the roots (each with one child) in a scene of their own, next to a kept scene.
std::vector<engine::GameObject*> MakeRoots(int count)
{
    engine::SceneManager::CreateScene("Kept");
    engine::Scene* scene = engine::SceneManager::CreateScene("Many");
    engine::SceneManager::SetActiveScene(scene);
    std::vector<engine::GameObject*> roots;
    roots.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* root = engine::GameObject::Create("root");
        engine::GameObject::Create("child")->transform()->SetParent(root->transform(), false);
        roots.push_back(root);
    }
    return roots;
}

void DestroyEach(const std::vector<engine::GameObject*>& roots)
{
    for (engine::GameObject* root : roots) engine::Object::Destroy(root);
    engine::Loop::RunFrame(kFrame);
}

void UnloadTheirScene(const std::vector<engine::GameObject*>&)
{
    engine::SceneManager::UnloadScene("Many");
    engine::Loop::RunFrame(kFrame);
}

// Seconds to tear down count roots one way; only the teardown is timed.
template <class Teardown> double Seconds(int count, Teardown teardown)
{
    auto roots = MakeRoots(count);
    auto begin = std::chrono::steady_clock::now();
    teardown(roots);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    engine::Loop::Shutdown();
    return took.count();
}

template <class Teardown> void Run(benchmark::State& state, Teardown teardown)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) state.SetIterationTime(Seconds(count, teardown));
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_DestroyRoots(benchmark::State& state) { Run(state, DestroyEach); }
BENCHMARK(BM_DestroyRoots)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_UnloadSceneOfRoots(benchmark::State& state) { Run(state, UnloadTheirScene); }
BENCHMARK(BM_UnloadSceneOfRoots)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The best of a few runs at each size, and how the time grows with ten times the roots.
template <class Teardown> void Compare(const char* title, Teardown teardown)
{
    double small = 1e300, large = 1e300;
    for (int round = 0; round < 3; ++round) {
        small = std::min(small, Seconds(10000, teardown));
        large = std::min(large, Seconds(100000, teardown));
    }
    std::printf("%s: 10,000 roots %.1f ms, 100,000 roots %.1f ms, ratio %.1f (10 is linear, 100 quadratic)\n", title, small * 1000.0,
                large * 1000.0, large / small);
}

} // namespace

int main(int argc, char** argv)
{
    if (!RunBenchmarks(argc, argv)) return 1;
    Compare("Destroy each root", DestroyEach);
    Compare("Unload their scene", UnloadTheirScene);
    return 0;
}

// 200 dynamic bodies and a capsule "player" whose velocity is set every step, for 1,000 physics steps:
// how much of the time goes to the engine around the simulation rather than to the simulation itself.
#include "RunBenchmarks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include <benchmark/benchmark.h>

namespace {

constexpr int kBodies = 200;
constexpr int kSteps = 1000;

// Walks its body in a circle by setting its velocity each physics step, as the controller does.
class CircleWalker : public engine::Behaviour {
protected:
    void OnPhysicsStep() override
    {
        const float t = static_cast<float>(engine::Time::time());
        auto* body = GetComponent<engine::Rigidbody>();
        // The upward part of the target is the body's own, so the difference in y is zero and
        // gravity and contacts still decide its height. The horizontal part turns one radian a
        // second at speed 4.
        const glm::vec3 want(4 * std::cos(t), body->velocity().y, 4 * std::sin(t));
        body->AddForce(want - body->velocity(), engine::ForceMode::VelocityChange);
    }
};

void MakeScene()
{
    auto* floor = engine::GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
    for (int i = 0; i < kBodies; ++i) {
        auto* go = engine::GameObject::Create("Body");
        // Two layers of ten by ten, 1.5 apart. Body 137 lands at column 7, row 3, upper layer: x =
        // 3.5, y = 2.5, z = -2.5.
        go->transform()->SetPosition({static_cast<float>(i % 10) * 1.5f - 7, 1.0f + static_cast<float>(i / 100) * 1.5f,
                                      static_cast<float>((i / 10) % 10) * 1.5f - 7});
        if (i % 2) go->AddComponent<engine::BoxCollider>();
        else go->AddComponent<engine::SphereCollider>();
        go->AddComponent<engine::Rigidbody>();
    }
    auto* player = engine::GameObject::Create("Player");
    player->transform()->SetPosition({0, 1, -12});
    player->AddComponent<engine::CapsuleCollider>();
    player->AddComponent<engine::Rigidbody>()->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // The walker uses its Rigidbody without a null check, so the object must have one by the first
    // physics step.
    player->AddComponent<CircleWalker>();
}

// Runs the steps; returns the total seconds and the seconds spent inside the simulation.
std::pair<double, double> Run()
{
    MakeScene();
    const float step = engine::Time::fixedDeltaTime();
    // One frame runs before the clocks are read, to keep first-frame work out of the figures. A
    // frame lasts one fixed step, so kSteps frames stand for kSteps physics steps.
    engine::Loop::RunFrame(step);
    // The counter is a running total, so only its growth across the timed loop counts.
    const double simulationBefore = engine::Physics::simulationSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) engine::Loop::RunFrame(step);
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double inside = engine::Physics::simulationSeconds() - simulationBefore;
    // Both readings are taken by now, so the teardown is not in them.
    engine::Loop::Shutdown();
    return {total, inside};
}

void BM_PhysicsSteps(benchmark::State& state)
{
    // The library times the whole call, so its figure also includes building the scene and
    // shutting down, which Run's own total leaves out.
    for (auto _ : state) Run();
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_PhysicsSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (!RunBenchmarks(argc, argv)) return 1;

    constexpr int kRounds = 5;
    double total = 0, inside = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto [t, s] = Run();
        total += t;
        inside += s;
    }
    // Sums of 2.0 s in total and 1.7 s inside print as 400 ms, 340 ms and 15% outside.
    std::printf("%d bodies and a player, %d physics steps (mean of %d runs): %.1f ms in total, %.1f ms inside the "
                "simulation, %.1f%% outside it (goal: under 20%%)\n",
                kBodies, kSteps, kRounds, total * 1000 / kRounds, inside * 1000 / kRounds, (total - inside) / total * 100);
    return 0;
}

// Reading world positions in a UI tree of depth 10 with 1,000 leaves, beside a reference walk that
// multiplies the local matrices up to the root on every read.
#include "RunBenchmarks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

// Children per element at each depth below the canvas: 10 levels, 1,000 leaves.
constexpr std::array<int, 10> kFanOut = {10, 1, 1, 10, 1, 1, 10, 1, 1, 1};

// Holds plain pointers into the live world and owns none of the objects. The benchmarks follow
// them only before Loop::Shutdown; after it, just the number of leaves is read.
struct Tree {
    engine::Transform* canvas = nullptr;
    std::vector<engine::Transform*> panels; // the canvas's children
    std::vector<engine::Transform*> leaves;
};

// Adds the levels below parent by recursion, where depth is the number of element levels already
// above. The fan-out multiplies to 10 * 10 * 10 = 1,000 leaves, and the levels together hold 4,330
// elements.
void Grow(engine::Transform* parent, std::size_t depth, Tree& tree)
{
    // Past the last level the parent itself is the leaf, so no further element is made.
    if (depth == kFanOut.size()) {
        tree.leaves.push_back(parent);
        return;
    }
    for (int i = 0; i < kFanOut[depth]; ++i) {
        engine::GameObject* object = engine::GameObject::Create("element");
        object->transform()->SetParent(parent, false);
        engine::RectTransform* rect = engine::RectTransform::Of(object);
        // Siblings stand 3 units apart: ten of them get x = 1, 4, up to 28.
        rect->SetAnchoredPosition({3.0f * static_cast<float>(i) + 1.0f, 2.0f});
        // The turn and the scale give each level more than a plain offset, so a wrong
        // multiplication order would show in the positions. Over ten levels the scale grows to
        // about 1.105.
        object->transform()->SetLocalEulerAngles({0.0f, 0.0f, 2.0f});
        object->transform()->SetLocalScale(glm::vec3(1.01f));
        if (depth == 0) tree.panels.push_back(object->transform());
        Grow(object->transform(), depth + 1, tree);
    }
}

Tree MakeTree()
{
    Tree tree;
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    tree.canvas = root->transform();
    Grow(tree.canvas, 0, tree);
    return tree;
}

// The product applies to a point from right to left: scale first, then rotation, then translation.
glm::mat4 LocalMatrix(const engine::Transform* t)
{
    return glm::translate(glm::mat4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
           glm::scale(glm::mat4(1.0f), t->localScale());
}

// The uncached walk: every read multiplies every ancestor's local matrix.
glm::vec3 ReferencePosition(const engine::Transform* t)
{
    // The leaf's own position is already in its parent's space, so its own rotation and scale play
    // no part. The 1 in w lets the translations take effect.
    glm::vec4 p(t->localPosition(), 1.0f);
    // For a leaf this is ten matrices: nine elements and the canvas.
    for (const engine::Transform* a = t->parent(); a; a = a->parent()) p = LocalMatrix(a) * p;
    return glm::vec3(p);
}

// Reads each leaf once through the given function. Adding up x and handing the sum to
// DoNotOptimize keeps the compiler from dropping the reads.
template <class Read> float ReadAll(const Tree& tree, Read read)
{
    float sum = 0.0f;
    for (engine::Transform* leaf : tree.leaves) sum += read(leaf).x;
    benchmark::DoNotOptimize(sum);
    return sum;
}

// Gives the member function the same shape as ReferencePosition, so ReadAll can take either.
glm::vec3 Cached(const engine::Transform* t) { return t->position(); }

// Moves the whole tree a little, so that every leaf's world position changes.
void Nudge(const Tree& tree, int frame) { tree.canvas->SetLocalPosition({static_cast<float>(frame % 7), 0.0f, 0.0f}); }

// Compares by distance with a tolerance of 0.001, because the two ways of multiplying may round
// differently. Stops at the first leaf that is further off.
bool Agree(const Tree& tree)
{
    for (engine::Transform* leaf : tree.leaves)
        if (glm::length(leaf->position() - ReferencePosition(leaf)) > 1e-3f) return false;
    return true;
}

// The tree does not move during the timed loop, so this measures repeated reads of unchanged
// positions. Building the tree and checking it stay outside the loop.
void BM_LeafPositions(benchmark::State& state)
{
    Tree tree = MakeTree();
    for (auto _ : state) ReadAll(tree, Cached);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(tree.leaves.size()));
    // Must come before Shutdown, as it still reads the transforms.
    if (!Agree(tree)) state.SkipWithError("positions differ from the reference walk");
    engine::Loop::Shutdown();
}
BENCHMARK(BM_LeafPositions)->Unit(benchmark::kMicrosecond);

void BM_LeafPositionsReference(benchmark::State& state)
{
    Tree tree = MakeTree();
    for (auto _ : state) ReadAll(tree, ReferencePosition);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(tree.leaves.size()));
    engine::Loop::Shutdown();
}
BENCHMARK(BM_LeafPositionsReference)->Unit(benchmark::kMicrosecond);

void BM_LeafPositionsAfterMove(benchmark::State& state)
{
    Tree tree = MakeTree();
    int frame = 0;
    for (auto _ : state) {
        // The move is inside the timed loop, so the result includes setting the canvas position as
        // well as the reads after it.
        Nudge(tree, ++frame);
        ReadAll(tree, Cached);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(tree.leaves.size()));
    if (!Agree(tree)) state.SkipWithError("positions differ from the reference walk");
    engine::Loop::Shutdown();
}
BENCHMARK(BM_LeafPositionsAfterMove)->Unit(benchmark::kMicrosecond);

// Mean time of one call over a short run, in nanoseconds.
template <class F> double CallNs(F call)
{
    // The call receives its index, 0 to 49, which the moving case uses to pick the next canvas
    // position.
    constexpr int kCalls = 50;
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) call(i);
    std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - begin;
    return took.count() / kCalls;
}

// Times both sides in alternating rounds, so that load on the machine hits them alike; the best round counts.
void Compare()
{
    Tree tree = MakeTree();
    // Start values far above any real time, so the first round replaces them.
    double still = 1e300, moved = 1e300, reference = 1e300;
    for (int round = 0; round < 40; ++round) {
        // The previous round's moving part read the tree after its last nudge, so nothing has
        // moved since the last read when this part begins.
        still = std::min(still, CallNs([&](int) { ReadAll(tree, Cached); }));
        moved = std::min(moved, CallNs([&](int i) {
                             Nudge(tree, i);
                             ReadAll(tree, Cached);
                         }));
        reference = std::min(reference, CallNs([&](int) { ReadAll(tree, ReferencePosition); }));
    }
    // Checked while the tree is alive and reported after the timings.
    const bool agree = Agree(tree);
    engine::Loop::Shutdown();
    std::printf("World positions of %zu leaves at depth %zu:\n", tree.leaves.size(), kFanOut.size());
    std::printf("  reference walk %.1f us\n", reference / 1000.0);
    // Times are in nanoseconds: a reference of 200,000 and a best of 10,000 print as 10.0 us and
    // 20.00x.
    std::printf("  Transform::position, tree unchanged %.1f us, speed-up over the reference %.2fx\n", still / 1000.0, reference / still);
    std::printf("  Transform::position, tree moved before each read %.1f us, speed-up over the reference %.2fx\n", moved / 1000.0,
                reference / moved);
    if (!agree) std::printf("  positions differ from the reference walk\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (!RunBenchmarks(argc, argv)) return 1;
    Compare();
    return 0;
}

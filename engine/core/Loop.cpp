#include "engine/core/Loop.h"

#include "engine/core/detail/World.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}
} // namespace

void Loop::RunFrame(float unscaledDelta) { World::Get().RunFrame(unscaledDelta); }

void Loop::RunFrames(int count, float unscaledDelta)
{
    for (int i = 0; i < count; ++i) RunFrame(unscaledDelta);
}

void Loop::Shutdown()
{
    World::Get().Shutdown();
    // A step may add another one (a kind first used while resetting), so the list is read by index.
    for (std::size_t i = 0; i < resets().size(); ++i) {
        const std::function<void()> reset = resets()[i];
        reset();
    }
}

void Loop::AtShutdown(std::function<void()> reset) { resets().push_back(std::move(reset)); }

Event<>& Loop::frameStarted() { return World::Get().frameStarted; }

Event<float>& Loop::physicsStepped() { return World::Get().physicsStepped; }

Event<>& Loop::frameEnding() { return World::Get().frameEnding; }

} // namespace engine

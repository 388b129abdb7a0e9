#include "engine/core/Loop.h"

#include "engine/core/detail/World.h"

namespace engine {

void Loop::RunFrame(float unscaledDelta) { World::Get().RunFrame(unscaledDelta); }

void Loop::RunFrames(int count, float unscaledDelta)
{
    for (int i = 0; i < count; ++i) RunFrame(unscaledDelta);
}

void Loop::Shutdown() { World::Get().Shutdown(); }

Event<>& Loop::frameStarted() { return World::Get().frameStarted; }

Event<float>& Loop::physicsStepped() { return World::Get().physicsStepped; }

Event<>& Loop::frameEnding() { return World::Get().frameEnding; }

} // namespace engine

/*
 * Keeps one shared clock that the frame loop advances and other code reads. BeginFrame has to come
 * before the readings of a frame are used. BeginPhysicsStep and EndPhysicsStep bracket a step, and
 * between them deltaTime answers the fixed step.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
struct Clock {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float scale = 1.0f;
    float fixedDelta = 0.02f;
    std::int64_t frames = 0;
    std::int64_t physicsSteps = 0;
    bool inPhysics = false;
};
Clock clock;
} // namespace

float Time::deltaTime() { return clock.inPhysics ? clock.fixedDelta : clock.delta; }
float Time::unscaledDeltaTime() { return clock.unscaledDelta; }
double Time::time() { return clock.time; }
double Time::unscaledTime() { return clock.unscaledTime; }
double Time::realtimeSinceStartup() { return clock.unscaledTime; }
float Time::timeScale() { return clock.scale; }
void Time::SetTimeScale(float scale) { clock.scale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return clock.fixedDelta; }
void Time::SetFixedDeltaTime(float seconds)
{
    // Zero or less is ignored: the loop in World::RunFrame subtracts this length until too little
    // is left and would not end with zero.
    if (seconds > 0.0f) clock.fixedDelta = seconds;
}
std::int64_t Time::frameCount() { return clock.frames; }
std::int64_t Time::physicsStepCount() { return clock.physicsSteps; }
bool Time::inPhysicsStep() { return clock.inPhysics; }

void Time::BeginFrame(float unscaledDelta)
{
    clock.frames++;
    clock.unscaledDelta = std::max(0.0f, unscaledDelta);
    // At scale 0.5 a frame of 0.02 s adds 0.01 s to time but 0.02 s to unscaledTime.
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledTime += clock.unscaledDelta;
    clock.time += clock.delta;
}

void Time::BeginPhysicsStep()
{
    clock.inPhysics = true;
    clock.physicsSteps++;
}

void Time::EndPhysicsStep() { clock.inPhysics = false; }

void Time::Reset() { clock = Clock{}; }

} // namespace engine

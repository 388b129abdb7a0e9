/*
 * Applies settings to a started tween by looking it up by id in every setter. No pointer is kept,
 * because the runner's list may move or drop the tween between calls.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenRunner.h"

#include <utility>

namespace engine {

TweenHandle& TweenHandle::SetEase(EaseType type)
{
    if (TweenState* t = TweenRunner::Get().Find(id_)) t->ease = type;
    return *this;
}

// Sets the ease type as well, as the curve is used only with Custom; a later SetEase with a type
// switches away from it.
TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve)
{
    if (TweenState* t = TweenRunner::Get().Find(id_)) {
        t->ease = EaseType::Custom;
        t->callbacks().curve = curve;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds)
{
    // The first step after the delay marks the tween started; from then on a new delay is ignored.
    if (TweenState* t = TweenRunner::Get().Find(id_); t && !t->started) t->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore)
{
    if (TweenState* t = TweenRunner::Get().Find(id_)) t->ignoreTimeScale = ignore;
    return *this;
}

TweenHandle& TweenHandle::SetPingPong(int cycles)
{
    if (TweenState* t = TweenRunner::Get().Find(id_)) {
        t->pingPong = true;
        t->cycles = cycles;
    }
    return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> action)
{
    if (TweenState* t = TweenRunner::Get().Find(id_)) t->callbacks().onComplete = std::move(action);
    return *this;
}

} // namespace engine

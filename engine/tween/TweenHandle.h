#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/tween/EaseType.h"

#include <functional>

namespace engine {

// Settings of one started tween or delayed call, chained after the Tween call that made it:
// Tween::LocalScale(t, {1, 1, 1}, 0.2f).SetEase(EaseType::OutSine).SetOnComplete(...).id().
// Setters on a tween that has ended do nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    // A handle of the tween with this id (-1: none).
    explicit TweenHandle(int id) : id_(id) {}
    // The tween's id, -1 for none; ids are never reused.
    int id() const { return id_; }
    // Sets the ease curve (linear by default).
    TweenHandle& SetEase(EaseType type);
    // Uses a keyframe curve (progress 0..1 to eased progress) as the ease.
    TweenHandle& SetEase(const AnimationCurve& curve);
    // Waits this many seconds before the tween starts; the start value is read when it starts.
    TweenHandle& SetDelay(float seconds);
    // Runs on unscaled time (it goes on while the game is paused), delay included.
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    // Goes there and back for the given number of cycles (below 1: endless), ending at the start value.
    TweenHandle& SetPingPong(int cycles = -1);
    // Runs the action once when the tween ends normally (or is cancelled with completion).
    TweenHandle& SetOnComplete(std::function<void()> action);

private:
    int id_ = -1;
};

} // namespace engine

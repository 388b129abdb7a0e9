#pragma once
#include "engine/core/Connection.h"
#include "engine/tween/TweenState.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

// Keeps the tweens (in id order) and advances them once per frame from Loop::frameStarted.
// Ended tweens stay marked until the end of the next pass, so callbacks may add or cancel freely.
class TweenRunner {
public:
    // The one runner.
    static TweenRunner& Get();
    // Adds a tween, giving it the next id, and hooks the runner into the frame loop; returns the id.
    int Add(TweenState state);
    // The tween with this id that has not ended, or null (valid until the next Add).
    TweenState* Find(int id);
    // Ends a tween, running its completion when asked; false when it had already ended.
    bool Cancel(int id, bool callOnComplete);
    // Ends every tween that belongs to the object, in start order.
    void CancelAll(const GameObject* owner, bool callOnComplete);
    // True while a tween of the object has not ended.
    bool IsTweening(const GameObject* owner) const;
    // The number of tweens that have not ended.
    std::size_t runningCount() const;

private:
    TweenRunner() = default;
    void Hook();
    void Advance();
    void Finish(TweenState& tween);
    void End(TweenState& tween);
    static std::function<void()> TakeCompletion(TweenState& tween);
    static bool Live(const TweenState& tween) { return !tween.done && (!tween.bound || tween.target); }

    std::vector<TweenState> tweens_;
    int nextId_ = 0;
    Connection frame_;
    bool hooked_ = false;
    std::size_t ended_ = 0;
};

} // namespace engine

/*
 * Holds the running tweens and moves them on once per frame. Add hooks Advance to the frame loop
 * and appends the state; Advance then steps each tween, which waits out its delay, reads its start
 * value, eases the progress and writes the result. Ending a tween only marks it, and the marked
 * ones are erased after the pass, so callbacks can add or cancel tweens while the list is being
 * walked.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// The current value of what the tween writes (its start value).
glm::vec4 Read(const TweenState& tween, Object* target)
{
    using K = TweenState::Kind;
    // The casts rely on the kind matching the target's class. Components that a kind does not use
    // are filled all the same and ignored by Write.
    switch (tween.kind) {
    case K::AnchoredPosition3D:
    case K::AnchoredPosition2D:
    case K::AnchoredX:
    case K::AnchoredY: return glm::vec4(static_cast<RectTransform*>(target)->anchoredPosition3D(), 0.0f);
    case K::LocalPosition: return glm::vec4(static_cast<Transform*>(target)->localPosition(), 0.0f);
    case K::Position: return glm::vec4(static_cast<Transform*>(target)->position(), 0.0f);
    case K::LocalScale: return glm::vec4(static_cast<Transform*>(target)->localScale(), 0.0f);
    case K::Rotation: return glm::vec4(static_cast<Transform*>(target)->eulerAngles(), 0.0f);
    case K::GroupAlpha: return glm::vec4(static_cast<CanvasGroup*>(target)->alpha());
    case K::GraphicAlpha: return glm::vec4(static_cast<Graphic*>(target)->alpha());
    case K::GraphicColor: return static_cast<Graphic*>(target)->color();
    case K::Value:
    case K::Call: break;
    }
    return tween.from;
}

// Writes the value at the eased progress into the target (or hands it to a value tween's listener).
void Write(TweenState& tween, Object* target, float eased)
{
    // Mixed this way the ends are exact: 0 gives from, 1 gives to.
    const glm::vec4 v = tween.from * (1.0f - eased) + tween.to * eased;
    using K = TweenState::Kind;
    switch (tween.kind) {
    case K::AnchoredPosition3D: static_cast<RectTransform*>(target)->SetAnchoredPosition3D(glm::vec3(v)); break;
    case K::AnchoredPosition2D: static_cast<RectTransform*>(target)->SetAnchoredPosition(glm::vec2(v)); break;
    case K::AnchoredX: {
        auto* rect = static_cast<RectTransform*>(target);
        // The other axis is read afresh at each write, so an x and a y tween on the same element
        // do not undo each other.
        rect->SetAnchoredPosition({v.x, rect->anchoredPosition().y});
        break;
    }
    case K::AnchoredY: {
        auto* rect = static_cast<RectTransform*>(target);
        rect->SetAnchoredPosition({rect->anchoredPosition().x, v.y});
        break;
    }
    case K::LocalPosition: static_cast<Transform*>(target)->SetLocalPosition(glm::vec3(v)); break;
    case K::Position: static_cast<Transform*>(target)->SetPosition(glm::vec3(v)); break;
    case K::LocalScale: static_cast<Transform*>(target)->SetLocalScale(glm::vec3(v)); break;
    case K::Rotation: static_cast<Transform*>(target)->SetEulerAngles(glm::vec3(v)); break;
    case K::GroupAlpha: static_cast<CanvasGroup*>(target)->SetAlpha(v.x); break;
    case K::GraphicAlpha: static_cast<Graphic*>(target)->SetAlpha(v.x); break;
    case K::GraphicColor: static_cast<Graphic*>(target)->SetColor(v); break;
    case K::Value:
        if (TweenCallbacks* extra = tween.callbacksIfAny(); extra && extra->onValue) extra->onValue(v);
        break;
    case K::Call: break;
    }
}

// Moves the tween's clock on and writes its value; true when it has reached its end.
bool Step(TweenState& tween, Object* target, float delta)
{
    // The part of the frame left over after the delay goes to the tween itself: a delay of 0.1 and
    // a delta of 0.25 leave 0.15 to advance by.
    if (tween.delay > 0.0f) {
        tween.delay -= delta;
        if (tween.delay > 0.0f) return false;
        delta = -tween.delay;
        tween.delay = 0.0f;
    }
    // Runs once, after the delay, so the start value includes whatever changed the target while it
    // waited. For a turn from 350 to 10 degrees the remainder of -340 is 20, so the end becomes
    // 370.
    if (!tween.started) {
        tween.started = true;
        if (tween.kind != TweenState::Kind::Value) tween.from = Read(tween, target);
        // Each angle turns the short way round.
        if (tween.kind == TweenState::Kind::Rotation)
            for (int axis = 0; axis < 3; ++axis)
                tween.to[axis] = tween.from[axis] + std::remainder(tween.to[axis] - tween.from[axis], 360.0f);
    }
    tween.elapsed += delta;
    // A call has nothing to write, so ease and ping-pong have no effect on it.
    if (tween.kind == TweenState::Kind::Call) return tween.elapsed >= tween.duration;
    float progress = 1.0f;
    // A duration of zero or less ends at the first step, even for an endless ping-pong, and avoids
    // dividing by zero.
    bool ended = tween.duration <= 0.0f;
    if (!ended) {
        float legs = tween.elapsed / tween.duration;
        if (!tween.pingPong) {
            ended = legs >= 1.0f;
            progress = std::min(legs, 1.0f);
        } else {
            // One cycle is two legs, there and back. With a duration of 0.5 and 0.6 elapsed, legs
            // is 1.2: the odd leg 1 runs backwards, so progress is 1 - 0.2 = 0.8.
            ended = tween.cycles >= 1 && legs >= 2.0f * static_cast<float>(tween.cycles);
            float leg = std::floor(legs);
            float part = legs - leg;
            progress = std::fmod(leg, 2.0f) < 1.0f ? part : 1.0f - part;
        }
    }
    const TweenCallbacks* extra = tween.callbacksIfAny();
    // The last write skips the ease, so the tween lands exactly on its end value, or its start
    // value for ping-pong, whatever the curve gives there.
    Write(tween, target, ended ? (tween.pingPong ? 0.0f : 1.0f) : Easing::Evaluate(tween.ease, progress, extra ? &extra->curve : nullptr));
    return ended;
}

} // namespace

TweenRunner& TweenRunner::Get()
{
    static TweenRunner runner;
    return runner;
}

void TweenRunner::Hook()
{
    if (frame_.connected()) return;
    // The frame loop drops its listeners when it shuts down; what ran before belongs to that run.
    if (hooked_) {
        // The id counter is not reset, so ids from the earlier run never match a new tween.
        tweens_.clear();
        ended_ = 0;
    }
    frame_ = Loop::frameStarted().Connect([this] { Advance(); });
    hooked_ = true;
}

int TweenRunner::Add(TweenState state)
{
    // Must come before the push, because hooking again may clear the list.
    Hook();
    state.id = nextId_++;
    tweens_.push_back(std::move(state));
    return tweens_.back().id;
}

TweenState* TweenRunner::Find(int id)
{
    if (id < 0) return nullptr;
    // The binary search needs the list sorted by id; ids only grow, tweens are added at the back,
    // and erasing keeps the order.
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id, [](const TweenState& t, int v) { return t.id < v; });
    return it != tweens_.end() && it->id == id && Live(*it) ? &*it : nullptr;
}

bool TweenRunner::Cancel(int id, bool callOnComplete)
{
    TweenState* tween = Find(id);
    if (!tween) return false;
    // Marked as ended before the action runs, so an action that cancels the same id gets false.
    // The pointer must not be used after the action, which may add tweens and move the list.
    End(*tween);
    auto action = TakeCompletion(*tween);
    if (callOnComplete && action) action();
    return true;
}

void TweenRunner::CancelAll(const GameObject* owner, bool callOnComplete)
{
    if (!owner) return;
    // The ids are collected first because completions may change the list during the loop; a tween
    // already ended by an earlier completion is then simply not found.
    std::vector<int> ids;
    for (const TweenState& t : tweens_)
        if (Live(t) && t.owner() == owner) ids.push_back(t.id);
    for (int id : ids) Cancel(id, callOnComplete);
}

bool TweenRunner::IsTweening(const GameObject* owner) const
{
    return owner && std::any_of(tweens_.begin(), tweens_.end(), [owner](const TweenState& t) { return Live(t) && t.owner() == owner; });
}

std::size_t TweenRunner::runningCount() const { return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), Live)); }

void TweenRunner::Advance()
{
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens added during the pass start in the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = tweens_[i];
        if (tween.done) continue;
        Object* target = tween.target.get();
        // A bound tween whose object is gone ends without running its completion; a free one has
        // no target and goes on.
        if (tween.bound && !target) {
            End(tween);
            continue;
        }
        // A value listener called by Step may add tweens and move the list, so the tween is
        // fetched again by index. The index still holds, as nothing is erased during the pass.
        if (Step(tween, target, tween.ignoreTimeScale ? unscaled : scaled)) Finish(tweens_[i]);
    }
    if (ended_ == 0) return;
    std::erase_if(tweens_, [](const TweenState& t) { return t.done; });
    ended_ = 0;
}

std::function<void()> TweenRunner::TakeCompletion(TweenState& tween)
{
    TweenCallbacks* extra = tween.callbacksIfAny();
    // Leaves the slot empty, so a completion runs at most once.
    return extra ? std::exchange(extra->onComplete, nullptr) : nullptr;
}

void TweenRunner::End(TweenState& tween)
{
    tween.done = true;
    // The count lets Advance skip the erase in frames where nothing ended.
    ++ended_;
}

void TweenRunner::Finish(TweenState& tween)
{
    End(tween);
    // The action may add tweens, which moves the list: take it out first.
    auto action = TakeCompletion(tween);
    if (action) action();
}

} // namespace engine

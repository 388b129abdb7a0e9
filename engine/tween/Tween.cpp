/*
 * Builds a TweenState for each kind of tween or delayed call and hands it to the TweenRunner,
 * which gives it an id and advances it. The public functions pack their end values into a 4-vector
 * and go through Start for properties, StartValue for plain values or StartCall for delayed calls.
 * The returned handle carries only the id, so later settings, cancels and queries look the tween
 * up in the runner again.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace engine {

namespace {
using Kind = TweenState::Kind;

// The kind must fit the class of the target, since the runner casts the target by kind. The start
// value is left unset here; the first step reads it, after any delay.
TweenHandle Start(Kind kind, Component* target, glm::vec4 to, float duration)
{
    if (!target || target->destroyed()) {
        Log::Warning("a tween of a missing object was not started");
        // This handle has id -1, which the runner never finds, so setters chained onto it do
        // nothing.
        return TweenHandle();
    }
    TweenState state;
    state.kind = kind;
    state.bound = true;
    state.target = target;
    state.to = to;
    state.duration = duration;
    // The state owns its callbacks through a unique_ptr, so it can only be moved, not copied.
    return TweenHandle(TweenRunner::Get().Add(std::move(state)));
}

TweenHandle StartValue(GameObject* owner, glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> onValue)
{
    TweenState state;
    state.kind = Kind::Value;
    // A null owner makes a free tween, which runs until it completes or is cancelled by id.
    state.bound = owner != nullptr;
    state.target = owner;
    state.from = from;
    state.to = to;
    state.duration = duration;
    state.callbacks().onValue = std::move(onValue);
    return TweenHandle(TweenRunner::Get().Add(std::move(state)));
}

TweenHandle StartCall(GameObject* owner, float delay, std::function<void()> action)
{
    TweenState state;
    state.kind = Kind::Call;
    state.bound = owner != nullptr;
    state.target = owner;
    // The wait is kept as the duration, so a SetDelay on the handle adds to it: a delay of 2 and
    // SetDelay(1) run the action after 3 seconds.
    state.duration = delay;
    // The action takes the completion slot, so SetOnComplete on the handle replaces it, and a
    // cancel with completion runs it early.
    state.callbacks().onComplete = std::move(action);
    return TweenHandle(TweenRunner::Get().Add(std::move(state)));
}
} // namespace

TweenHandle Tween::AnchoredPosition(RectTransform* rect, glm::vec3 to, float duration)
{
    return Start(Kind::AnchoredPosition3D, rect, glm::vec4(to, 0.0f), duration);
}

TweenHandle Tween::AnchoredPosition(RectTransform* rect, glm::vec2 to, float duration)
{
    // The zero z is never written, as this kind sets only x and y.
    return Start(Kind::AnchoredPosition2D, rect, glm::vec4(to, 0.0f, 0.0f), duration);
}

TweenHandle Tween::AnchoredPositionX(RectTransform* rect, float to, float duration)
{
    return Start(Kind::AnchoredX, rect, glm::vec4(to, 0.0f, 0.0f, 0.0f), duration);
}

TweenHandle Tween::AnchoredPositionY(RectTransform* rect, float to, float duration)
{
    // The value sits in the second component because the runner takes y from there for this kind.
    return Start(Kind::AnchoredY, rect, glm::vec4(0.0f, to, 0.0f, 0.0f), duration);
}

TweenHandle Tween::LocalPosition(Transform* transform, glm::vec3 to, float duration)
{
    return Start(Kind::LocalPosition, transform, glm::vec4(to, 0.0f), duration);
}

TweenHandle Tween::Position(Transform* transform, glm::vec3 to, float duration)
{
    return Start(Kind::Position, transform, glm::vec4(to, 0.0f), duration);
}

TweenHandle Tween::LocalScale(Transform* transform, glm::vec3 to, float duration)
{
    return Start(Kind::LocalScale, transform, glm::vec4(to, 0.0f), duration);
}

TweenHandle Tween::Rotation(Transform* transform, glm::vec3 eulerDegrees, float duration)
{
    // The angles are adjusted at the first step to the nearest equal turn from the start rotation.
    return Start(Kind::Rotation, transform, glm::vec4(eulerDegrees, 0.0f), duration);
}

// The alpha fills all four components; the runner uses the first.
TweenHandle Tween::Alpha(CanvasGroup* group, float to, float duration) { return Start(Kind::GroupAlpha, group, glm::vec4(to), duration); }

TweenHandle Tween::Alpha(Graphic* graphic, float to, float duration) { return Start(Kind::GraphicAlpha, graphic, glm::vec4(to), duration); }

TweenHandle Tween::Color(Graphic* graphic, glm::vec4 to, float duration) { return Start(Kind::GraphicColor, graphic, to, duration); }

TweenHandle Tween::Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> onUpdate)
{
    // The number travels in x. The wrapper itself is never empty, so it must test onUpdate, as
    // calling an empty std::function throws.
    return StartValue(owner, glm::vec4(from), glm::vec4(to), duration, [onUpdate = std::move(onUpdate)](glm::vec4 v) {
        if (onUpdate) onUpdate(v.x);
    });
}

TweenHandle Tween::Value(GameObject* owner, glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> onUpdate)
{
    return StartValue(owner, glm::vec4(from, 0.0f), glm::vec4(to, 0.0f), duration, [onUpdate = std::move(onUpdate)](glm::vec4 v) {
        if (onUpdate) onUpdate(glm::vec3(v));
    });
}

TweenHandle Tween::Value(GameObject* owner, glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> onUpdate)
{
    // No wrapper is needed here: the runner skips an empty listener itself.
    return StartValue(owner, from, to, duration, std::move(onUpdate));
}

TweenHandle Tween::DelayedCall(GameObject* owner, float delay, std::function<void()> action)
{
    return StartCall(owner, delay, std::move(action));
}

TweenHandle Tween::DelayedCall(float delay, std::function<void()> action) { return StartCall(nullptr, delay, std::move(action)); }

bool Tween::Cancel(int id, bool callOnComplete) { return TweenRunner::Get().Cancel(id, callOnComplete); }

// Free tweens have no owner and are not reached this way; a null owner cancels nothing.
void Tween::CancelAll(GameObject* owner, bool callOnComplete) { TweenRunner::Get().CancelAll(owner, callOnComplete); }

bool Tween::IsTweening(int id) { return TweenRunner::Get().Find(id) != nullptr; }

bool Tween::IsTweening(GameObject* owner) { return TweenRunner::Get().IsTweening(owner); }

std::size_t Tween::runningCount() { return TweenRunner::Get().runningCount(); }

} // namespace engine

/*
 * Turns a preset into timers and tweens on one object. Play works out the target and start values
 * at once and keeps them in a shared PlayState, which the delayed StartTween and, for presets that
 * change back, RestoreOriginalValue read later. PlayWithCallbacks sets up separate timers for its
 * callbacks beside the same Play. The delayed steps hold the object through a Ref and test it
 * again, because it may be gone by then.
 */
#include "game/ui/animation/LTAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::CanvasGroup;
using engine::GameObject;
using engine::Graphic;
using engine::RectTransform;
using engine::Tween;

void LTAnimationController::Play(GameObject* object, const LTAnimationData* preset, bool cancelRunning, bool completeCancelled)
{
    if (!object) return;
    if (!preset) {
        engine::Log::Warning("LTData is null!");
        return;
    }
    if (preset->AnimationTypeEnum == LTAnimationType::None) return;
    // Comes before the values are read, so that a completion run by the cancel has already moved
    // the property to its end.
    if (cancelRunning) Tween::CancelAll(object, completeCancelled);
    auto state = std::make_shared<PlayState>();
    state->obj = object;
    // A copy, so changing or freeing the preset during the delay does not affect this play.
    state->LTData = *preset;
    // The target is read before ValueFrom is applied below. With an Object target, a scale of 1
    // and a Custom ValueFrom of 0, valueTo becomes 1, then the scale drops to 0 and the tween
    // grows it back to 1.
    state->valueTo = GetTargetValue(object, *preset);
    // Adds the current value, not ValueFrom: at x 100 a ValueTo of 20 gives 120.
    if (preset->IsAddValueFrom) state->valueTo += CaptureCurrentValue(object, *preset, false);
    state->valueBeforeChange = CaptureCurrentValue(object, *preset, true);
    Tween::DelayedCall(object, preset->StartDelay, [state] { StartTween(state); }).SetIgnoreTimeScale(preset->IgnoreTimeScale);
}

void LTAnimationController::PlayWithCallbacks(GameObject* object, const LTAnimationData* preset, Action onBefore, Action onStart,
                                              Action onDone)
{
    if (!preset) {
        engine::Log::Warning("LTData is null!");
        return;
    }
    // Runs before Play reads the object, so changes onBefore makes to it count as the current
    // value.
    if (onBefore) onBefore();
    engine::Ref<GameObject> target(object);
    // Copied out because the timers outlive this call and the preset may not.
    const bool unscaled = preset->IgnoreTimeScale;
    const float duration = preset->Duration;
    Tween::DelayedCall(object, preset->StartDelay, [target, unscaled, duration, onStart, onDone] {
        if (!target) return;
        if (onStart) onStart();
        // onStart may have destroyed the object.
        if (!target) return;
        Tween::DelayedCall(target.get(), duration, [target, onDone] {
            if (target && onDone) onDone();
        }).SetIgnoreTimeScale(unscaled);
    }).SetIgnoreTimeScale(unscaled);
    // Must not cancel, or the callback timer just created would go too. A preset of type None
    // still gets its callbacks, though Play does nothing for it.
    if (object) Play(object, preset, false, false);
}

// Custom values are returned as they are; otherwise the property is read from the object, with
// alpha carried in x.
glm::vec3 LTAnimationController::GetTargetValue(GameObject* object, const LTAnimationData& preset)
{
    if (!object) return glm::vec3(0.0f);
    if (preset.ValueToUsedEnum == LTValueSource::Custom) return preset.ValueTo;
    switch (preset.AnimationTypeEnum) {
    case LTAnimationType::LocalMovement:
        if (auto* rect = object->GetComponent<RectTransform>()) return glm::vec3(rect->anchoredPosition(), 0.0f);
        return object->transform()->localPosition();
    case LTAnimationType::LocalRotate: return object->transform()->eulerAngles();
    case LTAnimationType::Scale: return object->transform()->localScale();
    case LTAnimationType::Alpha:
        if (auto* group = object->GetComponent<CanvasGroup>()) return glm::vec3(group->alpha(), 0.0f, 0.0f);
        if (auto* image = object->GetComponent<engine::Image>()) return glm::vec3(image->alpha(), 0.0f, 0.0f);
        engine::Log::Warning("No available alpha in {} to return.", object->name());
        return glm::vec3(1.0f);
    default: engine::Log::Warning("Animation VectorTo Somehow Reach Here!"); return glm::vec3(1.0f);
    }
}

// Each property is read before ValueFrom overwrites it, so the result is the value to restore
// later. Play calls this once just to read, for the addition, and once to apply the start.
glm::vec3 LTAnimationController::CaptureCurrentValue(GameObject* object, const LTAnimationData& preset, bool applyFrom)
{
    if (!object) return glm::vec3(1.0f);
    const bool apply = applyFrom && preset.ValueFromUsedEnum == LTValueSource::Custom;
    engine::Transform* transform = object->transform();
    glm::vec3 value(1.0f);
    switch (preset.AnimationTypeEnum) {
    case LTAnimationType::LocalMovement:
        if (auto* rect = object->GetComponent<RectTransform>()) {
            value = glm::vec3(rect->anchoredPosition(), 0.0f);
            if (apply) rect->SetAnchoredPosition(glm::vec2(preset.ValueFrom));
        } else {
            value = transform->localPosition();
            if (apply) transform->SetLocalPosition(preset.ValueFrom);
        }
        break;
    case LTAnimationType::LocalRotate:
        value = transform->eulerAngles();
        if (apply) transform->SetEulerAngles(preset.ValueFrom);
        break;
    case LTAnimationType::Scale:
        value = transform->localScale();
        if (apply) transform->SetLocalScale(preset.ValueFrom);
        break;
    case LTAnimationType::Alpha:
        if (auto* group = object->GetComponent<CanvasGroup>()) {
            value.x = group->alpha();
            if (apply) group->SetAlpha(preset.ValueFrom.x);
        } else if (auto* image = object->GetComponent<engine::Image>()) {
            value.x = image->alpha();
        } else {
            engine::Log::Warning("No available alpha in {} to be change", object->name());
        }
        break;
    default: break;
    }
    return value;
}

// A UI element is placed by its anchored position, which drops z; other objects use the local
// position.
void LTAnimationController::SetPosition(GameObject* object, glm::vec3 value)
{
    if (auto* rect = object->GetComponent<RectTransform>()) rect->SetAnchoredPosition(glm::vec2(value));
    else object->transform()->SetLocalPosition(value);
}

void LTAnimationController::StartTween(const std::shared_ptr<PlayState>& state)
{
    GameObject* object = state->obj.get();
    if (!object) return;
    const LTAnimationData& data = state->LTData;
    const glm::vec3 to = state->valueTo;
    engine::Transform* transform = object->transform();
    engine::Ref<GameObject> target(object);
    engine::TweenHandle tween;
    switch (data.AnimationTypeEnum) {
    case LTAnimationType::LocalMovement:
        if (auto* rect = object->GetComponent<RectTransform>()) tween = Tween::AnchoredPosition(rect, to, data.Duration);
        else tween = Tween::LocalPosition(transform, to, data.Duration);
        // Sets the exact target at the end, whatever the last step of the tween left.
        tween.SetOnComplete([target, to] {
            if (target) SetPosition(target.get(), to);
        });
        break;
    case LTAnimationType::LocalRotate:
        // Interpolates the angles as plain numbers, so going from 0 to 720 makes two full turns.
        tween = Tween::Value(object, data.ValueFrom, to, data.Duration, [target](glm::vec3 v) {
            if (target) target->transform()->SetEulerAngles(v);
        });
        tween.SetOnComplete([target, to] {
            if (target) target->transform()->SetEulerAngles(to);
        });
        break;
    case LTAnimationType::Scale:
        tween = Tween::LocalScale(transform, to, data.Duration);
        tween.SetOnComplete([target, to] {
            if (target) target->transform()->SetLocalScale(to);
        });
        break;
    case LTAnimationType::Alpha:
        // A CanvasGroup is preferred over a Graphic, the same order as in RestoreOriginalValue.
        if (auto* group = object->GetComponent<CanvasGroup>()) {
            engine::Ref<CanvasGroup> g(group);
            tween = Tween::Alpha(group, to.x, data.Duration);
            tween.SetOnComplete([g, to] {
                if (g) g->SetAlpha(to.x);
            });
        } else if (auto* graphic = object->GetComponent<Graphic>()) {
            tween = Tween::Alpha(graphic, to.x, data.Duration);
        }
        break;
    default: return;
    }
    tween.SetEase(data.Easing).SetIgnoreTimeScale(data.IgnoreTimeScale);
    // Waits 0.1 s past the tween so that its completion cannot overwrite the restored value. With
    // StartDelay 0.2 and Duration 0.5 the restore comes 0.8 s after Play, later than onDone at 0.7
    // s.
    if (data.ChangeBackToOrigValue)
        Tween::DelayedCall(object, data.Duration + 0.1f, [state] { RestoreOriginalValue(state); }).SetIgnoreTimeScale(data.IgnoreTimeScale);
}

// Position, rotation and scale return in one step, while alpha fades back over another Duration
// with the same ease.
void LTAnimationController::RestoreOriginalValue(const std::shared_ptr<PlayState>& state)
{
    GameObject* object = state->obj.get();
    if (!object) return;
    const LTAnimationData& data = state->LTData;
    const glm::vec3 before = state->valueBeforeChange;
    switch (data.AnimationTypeEnum) {
    case LTAnimationType::LocalMovement: SetPosition(object, before); break;
    case LTAnimationType::LocalRotate: object->transform()->SetEulerAngles(before); break;
    case LTAnimationType::Scale: object->transform()->SetLocalScale(before); break;
    case LTAnimationType::Alpha:
        if (auto* group = object->GetComponent<CanvasGroup>()) {
            engine::Ref<CanvasGroup> g(group);
            Tween::Alpha(group, before.x, data.Duration)
                .SetEase(data.Easing)
                .SetIgnoreTimeScale(data.IgnoreTimeScale)
                .SetOnComplete([g, before] {
                    if (g) g->SetAlpha(before.x);
                });
        } else if (auto* graphic = object->GetComponent<Graphic>()) {
            Tween::Alpha(graphic, before.x, data.Duration).SetEase(data.Easing).SetIgnoreTimeScale(data.IgnoreTimeScale);
        }
        break;
    default: break;
    }
}

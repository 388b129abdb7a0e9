/*
 * Runs the open and close presets on TargetObject and tracks in isAnimating whether one is under
 * way. The open and close calls all end in Animate, which cancels what is running and leaves the
 * timing to LTAnimationController::PlayWithCallbacks. The button variants also switch the
 * component's own object, on before opening and off after closing.
 */
#include "game/ui/animation/AnimationOpenClose.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

void AnimationOpenClose::Register()
{
    engine::TypeRegistry::Component<AnimationOpenClose>("AnimationOpenClose")
        .Field("TargetObject", &AnimationOpenClose::TargetObject)
        .Field("AnimOpen", &AnimationOpenClose::AnimOpen)
        .Field("AnimClose", &AnimationOpenClose::AnimClose)
        .Method("ButtonAnimationOpen", &AnimationOpenClose::ButtonAnimationOpen)
        .Method("ButtonAnimationClose", &AnimationOpenClose::ButtonAnimationClose);
}

void AnimationOpenClose::AnimationOpen(Action onBefore, Action onStart, Action onDone)
{
    Animate(AnimOpen, std::move(onBefore), std::move(onStart), std::move(onDone));
}

void AnimationOpenClose::AnimationClose(Action onBefore, Action onStart, Action onDone)
{
    Animate(AnimClose, std::move(onBefore), std::move(onStart), std::move(onDone));
}

void AnimationOpenClose::Animate(const LTAnimationData& preset, Action onBefore, Action onStart, Action onDone)
{
    if (!TargetObject) {
        engine::Log::Warning("AnimationOpenClose on '{}' has no TargetObject; it animates its own object", name());
        TargetObject = gameObject();
    }
    isAnimating = true;
    engine::Ref<AnimationOpenClose> self(this);
    // onDone runs while IsAnimating is still true and may destroy this component, so the flag is
    // reached through a Ref.
    Action end = [self, onDone = std::move(onDone)] {
        if (onDone) onDone();
        if (self) self->isAnimating = false;
    };
    // Has to come before the new play, whose timers sit on the same object. A play dropped here
    // does not run its onDone.
    engine::Tween::CancelAll(TargetObject.get(), false);
    LTAnimationController::PlayWithCallbacks(TargetObject.get(), &preset, std::move(onBefore), std::move(onStart), std::move(end));
}

void AnimationOpenClose::ButtonAnimationOpen()
{
    gameObject()->SetActive(true);
    AnimationOpen();
}

void AnimationOpenClose::ButtonAnimationClose()
{
    engine::Ref<engine::GameObject> own(gameObject());
    // Reopening during the close cancels this callback, so the object stays active.
    AnimationClose({}, {}, [own] {
        if (own) own->SetActive(false);
    });
}

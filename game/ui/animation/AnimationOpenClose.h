#pragma once
#include "engine/core/Ref.h"
#include "game/ui/animation/CancelTweenOnDestroy.h"
#include "game/ui/animation/LTAnimationController.h"
#include "game/ui/animation/LTAnimationData.h"

// The open and close animation of a screen, popup or HUD panel.
class AnimationOpenClose : public CancelTweenOnDestroy {
public:
    // Adds the type to the content registry.
    static void Register();
    using Action = LTAnimationController::Action;

    // The animated object (its own object when content leaves it empty).
    engine::Ref<engine::GameObject> TargetObject;
    // The open animation.
    LTAnimationData AnimOpen;
    // The close animation.
    LTAnimationData AnimClose;

    // Plays the open animation, dropping an open or close still running.
    void AnimationOpen(Action onBefore = {}, Action onStart = {}, Action onDone = {});
    // Plays the close animation, dropping an open or close still running.
    void AnimationClose(Action onBefore = {}, Action onStart = {}, Action onDone = {});
    // Activates its own object and opens it.
    void ButtonAnimationOpen();
    // Closes, then deactivates its own object.
    void ButtonAnimationClose();
    // True from the start of an open or close until its end.
    bool IsAnimating() const { return isAnimating; }
    // Overrides the animating flag.
    void SetIsAnimating(bool animating) { isAnimating = animating; }

private:
    void Animate(const LTAnimationData& preset, Action onBefore, Action onStart, Action onDone);

    bool isAnimating = false;
};

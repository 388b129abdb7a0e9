#pragma once
#include "engine/core/Behaviour.h"

// Base of the one-shot tween widgets; their running tween is cancelled when disabled or destroyed.
class BaseTweenAnimation : public engine::Behaviour {
public:
    // Starts the widget's tween.
    virtual void DoTweenAnimation() = 0;
    // Cancels the running tween by its id.
    virtual void CancelTween();

protected:
    void OnDisable() override { CancelTween(); }
    void OnDestroyed() override { CancelTween(); }

    int tweenId = -1;
};

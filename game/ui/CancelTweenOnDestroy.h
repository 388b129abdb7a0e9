#pragma once
#include "engine/core/Behaviour.h"

// Cancels every tween and bound timer of its object, without their completions, when destroyed.
class CancelTweenOnDestroy : public engine::Behaviour {
protected:
    void OnDestroyed() override;

private:
    static const bool registered_;
};

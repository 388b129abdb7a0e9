#pragma once
#include "engine/core/Behaviour.h"

// Cancels every tween and bound timer of its object, without their completions, when destroyed.
class CancelTweenOnDestroy : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

protected:
    void OnDestroyed() override;
};

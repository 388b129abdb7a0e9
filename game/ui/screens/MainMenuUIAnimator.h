#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/ui/animation/AnimateComponent.h"

#include <vector>

// The main menu's intro: its elements start out of place and transparent, and move in after 1 s.
class MainMenuUIAnimator : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The elements, in order.
    std::vector<AnimateComponent> Components;

    // Moves and fades every element in after its delay.
    void PlayAnimation();

protected:
    void OnStart() override;

private:
    engine::Routine PlayAfterDelay();
};

#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class AnimationOpenClose;
class InteractionButtonScript;
class TriggerEventBaseClass;

// A shown interaction button and the trigger it runs.
struct InteractionButton {
    // The pooled button.
    engine::Ref<engine::Button> interactionButton;
    // The trigger it runs.
    engine::Ref<TriggerEventBaseClass> triggerEvent;
    // The button's label and panels.
    engine::Ref<InteractionButtonScript> optionButton;
    // The button's open and close animation.
    engine::Ref<AnimationOpenClose> animationOpenClose;
};

#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "game/ui/animation/CancelTweenOnDestroy.h"
#include "game/ui/animation/LTAnimationData.h"

namespace engine {
class Button;
}

// The press-and-release animation of a button.
class AnimationClickDownAndUp : public CancelTweenOnDestroy, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    // Adds the type to the content registry.
    static void Register();
    // The animated object.
    engine::Ref<engine::GameObject> TargetObject;
    // Played when the primary button presses the element.
    LTAnimationData AnimOnPointerDown;
    // Played when it is released.
    LTAnimationData AnimOnPointerUp;

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    // Fills both presets with the standard shrink to 0.75 and grow back to 1 in 0.1 s, on unscaled time.
    void ShrinkAndGrow();

protected:
    void OnCreate() override;

private:
    void PlayIfUsable(const engine::PointerEventData& event, const LTAnimationData& preset);

    engine::Ref<engine::Button> cachedButton;
};

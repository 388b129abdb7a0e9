/*
 * Places the menu's elements at their start positions with alpha 0, then tweens them to their end
 * positions and full alpha. OnStart sets that first state and starts a routine, which calls
 * PlayAnimation after one second. PlayAnimation is also registered by name.
 */
#include "game/ui/screens/MainMenuUIAnimator.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

void MainMenuUIAnimator::Register()
{
    engine::TypeRegistry::Component<MainMenuUIAnimator>("MainMenuUIAnimator")
        .Field("Components", &MainMenuUIAnimator::Components)
        .Method("PlayAnimation", &MainMenuUIAnimator::PlayAnimation);
}

void MainMenuUIAnimator::OnStart()
{
    for (const AnimateComponent& element : Components) {
        if (element.component) element.component->SetAnchoredPosition(glm::vec2(element.StartPos));
        if (element.canvasGroup) element.canvasGroup->SetAlpha(0.0f);
    }
    StartRoutine(PlayAfterDelay());
}

engine::Routine MainMenuUIAnimator::PlayAfterDelay()
{
    co_await engine::Wait::Seconds(1.0);
    PlayAnimation();
}

void MainMenuUIAnimator::PlayAnimation()
{
    for (const AnimateComponent& element : Components) {
        // An element without a component is skipped whole, its fade included, because the
        // component's object owns both tweens.
        if (!element.component) continue;
        engine::GameObject* owner = element.component->gameObject();
        if (element.canvasGroup) {
            // The lambdas hold refs of their own and test them on each step, since they run on
            // later frames when the target may be gone.
            engine::Ref<engine::CanvasGroup> group = element.canvasGroup;
            engine::Tween::Value(owner, 0.0f, 1.0f, element.animationDuration,
                                 [group](float a) {
                                     if (group) group->SetAlpha(a);
                                 })
                .SetDelay(element.animationDelay)
                .SetEase(element.easingType);
        }
        engine::Ref<engine::RectTransform> rect = element.component;
        // Position and fade share delay, duration and easing, so they run in step.
        engine::Tween::Value(owner, element.StartPos, element.EndPos, element.animationDuration,
                             [rect](glm::vec3 p) {
                                 if (rect) rect->SetAnchoredPosition(glm::vec2(p));
                             })
            .SetDelay(element.animationDelay)
            .SetEase(element.easingType);
    }
}

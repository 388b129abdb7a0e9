/*
 * Plays one preset when the left button goes down on the element and another when it comes up.
 * Both handlers pass through PlayIfUsable, which filters the event and hands the preset to
 * LTAnimationController. ShrinkAndGrow plays nothing; it fills the presets that the handlers use
 * from then on.
 */
#include "game/ui/animation/AnimationClickDownAndUp.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/animation/LTAnimationController.h"

void AnimationClickDownAndUp::Register()
{
    engine::TypeRegistry::Component<AnimationClickDownAndUp>("AnimationClickDownAndUp")
        .Field("TargetObject", &AnimationClickDownAndUp::TargetObject)
        .Field("AnimOnPointerDown", &AnimationClickDownAndUp::AnimOnPointerDown)
        .Field("AnimOnPointerUp", &AnimationClickDownAndUp::AnimOnPointerUp)
        .Method("ShrinkAndGrow", &AnimationClickDownAndUp::ShrinkAndGrow);
}

void AnimationClickDownAndUp::OnCreate() { cachedButton = gameObject()->GetComponent<engine::Button>(); }

void AnimationClickDownAndUp::OnPointerDown(const engine::PointerEventData& event) { PlayIfUsable(event, AnimOnPointerDown); }

void AnimationClickDownAndUp::OnPointerUp(const engine::PointerEventData& event) { PlayIfUsable(event, AnimOnPointerUp); }

void AnimationClickDownAndUp::PlayIfUsable(const engine::PointerEventData& event, const LTAnimationData& preset)
{
    if (event.button != engine::PointerButton::Left) return;
    // Without a Button on the object the animation plays for every left press and release.
    if (cachedButton && !cachedButton->IsInteractable()) return;
    // Cancelling first lets a quick release replace a press animation still running; its
    // completion is skipped, so a shrink does not jump to 0.75 before growing.
    LTAnimationController::Play(TargetObject.get(), &preset, true, false);
}

void AnimationClickDownAndUp::ShrinkAndGrow()
{
    // The pairs hold pointers, so the writes reach the members. Fields not set here, such as
    // StartDelay, keep their values.
    for (auto [preset, size] : {std::pair{&AnimOnPointerDown, 0.75f}, std::pair{&AnimOnPointerUp, 1.0f}}) {
        preset->AnimationTypeEnum = LTAnimationType::Scale;
        preset->ValueToUsedEnum = LTValueSource::Custom;
        preset->ValueTo = glm::vec3(size);
        preset->Duration = 0.1f;
        preset->Easing = engine::EaseType::OutSine;
        preset->IgnoreTimeScale = true;
    }
}

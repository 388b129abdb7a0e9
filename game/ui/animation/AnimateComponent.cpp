/*
 * Describes an intro element to the content registry, pairing each field name with the member it
 * fills. The strings are keys of their own, so renaming a member does not require changing its
 * string.
 */
#include "game/ui/animation/AnimateComponent.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

void AnimateComponent::Register()
{
    engine::TypeRegistry::Record<AnimateComponent>("AnimateComponent")
        .Field("component", &AnimateComponent::component)
        .Field("canvasGroup", &AnimateComponent::canvasGroup)
        .Field("EndPos", &AnimateComponent::EndPos)
        .Field("StartPos", &AnimateComponent::StartPos)
        .Field("animationDuration", &AnimateComponent::animationDuration)
        .Field("animationDelay", &AnimateComponent::animationDelay)
        .Field("easingType", &AnimateComponent::easingType);
}

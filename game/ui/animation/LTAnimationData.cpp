/*
 * Makes the preset and the two enums it uses known to the content registry. The enums have no
 * Register of their own, so they are entered here beside the record.
 */
#include "game/ui/animation/LTAnimationData.h"

#include "engine/content/TypeRegistry.h"

void LTAnimationData::Register()
{
    // Names and numbers must match the enum's declaration: Scale is 3 in both, and a new
    // enumerator needs its entry here.
    engine::TypeRegistry::Enum<LTAnimationType>({{"None", 0}, {"LocalMovement", 1}, {"LocalRotate", 2}, {"Scale", 3}, {"Alpha", 4}});
    engine::TypeRegistry::Enum<LTValueSource>({{"Object", 0}, {"Custom", 1}});
    engine::TypeRegistry::Record<LTAnimationData>("LTAnimationData")
        .Field("AnimationTypeEnum", &LTAnimationData::AnimationTypeEnum)
        .Field("ValueFromUsedEnum", &LTAnimationData::ValueFromUsedEnum)
        .Field("ValueFrom", &LTAnimationData::ValueFrom)
        .Field("ValueToUsedEnum", &LTAnimationData::ValueToUsedEnum)
        .Field("IsAddValueFrom", &LTAnimationData::IsAddValueFrom)
        .Field("ValueTo", &LTAnimationData::ValueTo)
        .Field("ChangeBackToOrigValue", &LTAnimationData::ChangeBackToOrigValue)
        .Field("StartDelay", &LTAnimationData::StartDelay)
        .Field("Duration", &LTAnimationData::Duration)
        .Field("IgnoreTimeScale", &LTAnimationData::IgnoreTimeScale)
        .Field("Easing", &LTAnimationData::Easing);
}

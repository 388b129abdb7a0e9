/*
 * Registers the reusable preset asset together with LTAnimateTarget, whose names and numbers have
 * to follow the enum's declaration, as with AllChild and 1.
 */
#include "game/ui/animation/LTAnimationDataAsset.h"

#include "engine/content/TypeRegistry.h"

void LTAnimationDataAsset::Register()
{
    engine::TypeRegistry::Enum<LTAnimateTarget>({{"Parent", 0}, {"AllChild", 1}});
    engine::TypeRegistry::Asset<LTAnimationDataAsset>("LTAnimationDataAsset")
        .Field("LTAnimData", &LTAnimationDataAsset::LTAnimData)
        .Field("AnimateTargetEnum", &LTAnimationDataAsset::AnimateTargetEnum)
        .Field("IntervalPerChild", &LTAnimationDataAsset::IntervalPerChild);
}

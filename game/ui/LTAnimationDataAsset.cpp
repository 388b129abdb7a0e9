/*
 * Registers the animation asset type and its target enum during static initialisation.
 */
#include "game/ui/LTAnimationDataAsset.h"

#include "engine/content/TypeRegistry.h"

// The lambda is invoked at once, so both registrations run while one constant is initialised.
const bool LTAnimationDataAsset::registered_ = [] {
    engine::TypeRegistry::Enum<LTAnimateTarget>({{"Parent", 0}, {"AllChild", 1}});
    return engine::TypeRegistry::Asset<LTAnimationDataAsset>("LTAnimationDataAsset")
        .Field("LTAnimData", &LTAnimationDataAsset::LTAnimData)
        .Field("AnimateTargetEnum", &LTAnimationDataAsset::AnimateTargetEnum)
        .Field("IntervalPerChild", &LTAnimationDataAsset::IntervalPerChild);
}();

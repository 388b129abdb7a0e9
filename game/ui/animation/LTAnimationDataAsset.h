#pragma once
#include "engine/content/DataAsset.h"
#include "game/ui/animation/LTAnimateTarget.h"
#include "game/ui/animation/LTAnimationData.h"

// A stored animation preset for reuse across objects.
class LTAnimationDataAsset : public engine::DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();
    // The preset.
    LTAnimationData LTAnimData;
    // The objects the preset is meant for.
    LTAnimateTarget AnimateTargetEnum = LTAnimateTarget::Parent;
    // Seconds between children when the preset is meant for all children.
    float IntervalPerChild = 0.0f;
};

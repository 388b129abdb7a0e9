#pragma once
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace engine {

// One level of detail: drawn while the object covers at least the given share of the screen height.
struct LOD {
    // The share of the screen height (0 to 1) below which the next level takes over.
    float screenRelativeTransitionHeight = 0.0f;
    // The renderers drawn at this level.
    std::vector<Ref<MeshRenderer>> renderers;
};

} // namespace engine

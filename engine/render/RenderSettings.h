#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Environment.h"

namespace engine {

class Light;

// The surroundings that every camera draws with (fog, ambient light, sky) and the scene's sun.
class RenderSettings {
public:
    // The current surroundings, to read or change.
    static Environment& environment();
    // The light chosen as the sun, or null (then the first directional light is).
    static Light* sun();
    // Chooses the sun (null: the first directional light).
    static void SetSun(Light* light);
    // Back to the defaults.
    static void Reset();
};

} // namespace engine

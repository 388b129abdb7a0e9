#pragma once
#include "engine/content/DataAsset.h"

namespace engine {

// A rendering preset: render scale, multisampling and the sun's shadows.
class RenderPipelineAsset : public DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();
    // Scene resolution as a share of the screen's (0.1..2).
    float renderScale = 1.0f;
    // Samples per pixel (1: off, 2, 4 or 8).
    int msaaSampleCount = 1;
    // How far from the camera the sun's shadows reach.
    float shadowDistance = 50.0f;
    // Whether soft shadows may be drawn.
    bool supportsSoftShadows = true;
    // Width and height of the sun's shadow map in pixels.
    int shadowResolution = 2048;
};

} // namespace engine

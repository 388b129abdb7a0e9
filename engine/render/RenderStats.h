#pragma once
#include <vector>

namespace engine {

// What the renderer did in its last frame.
struct RenderStats {
    // Every draw call (scene, shadows, sky, post-processing and UI).
    int drawCalls = 0;
    // Draw calls of scene meshes (one per material and camera).
    int meshDrawCalls = 0;
    // Distinct materials drawn.
    int materials = 0;
    // What one camera drew.
    struct CameraPass {
        // Draw calls of scene meshes.
        int meshDrawCalls = 0;
        // Distinct materials drawn.
        int materials = 0;
    };
    // Each camera's pass in drawing order: the render-texture cameras, then the main camera.
    std::vector<CameraPass> cameras;
    // Times the sun's shadow map was drawn.
    int shadowPasses = 0;
    // Draw calls of the UI.
    int uiBatches = 0;
    // Wall time of the scene part of the frame, driver calls included (the GPU may still be busy after).
    double sceneSeconds = 0.0;
    // Wall time of the UI part of the frame, driver calls included.
    double uiSeconds = 0.0;
    // Time in the renderer's own code outside GL calls: gathering, moving vertices, batching, text layout.
    double ownSeconds = 0.0;
};

} // namespace engine

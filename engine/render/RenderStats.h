#pragma once

namespace engine {

// What the renderer did in its last frame.
struct RenderStats {
    // Every draw call (scene, shadows, sky, post-processing and UI).
    int drawCalls = 0;
    // Draw calls of scene meshes (one per material and camera).
    int meshDrawCalls = 0;
    // Distinct materials drawn.
    int materials = 0;
    // Draw calls of the UI.
    int uiBatches = 0;
    // Time spent in the scene and UI submission code, CPU seconds (driver calls included).
    double sceneSeconds = 0.0;
    double uiSeconds = 0.0;
};

} // namespace engine

#pragma once
#include <string>

namespace engine {

// The graphics device that draws the frames, as its driver names it; unnamed headless.
class GraphicsDevice {
public:
    // The renderer's name (OpenGL's renderer string); empty without a window.
    static const std::string& name();
    // Records the renderer's name (the window front end calls it once its context is current).
    static void SetName(std::string name);
    // True when the device is a software rasteriser (llvmpipe, softpipe, swrast).
    static bool isSoftware();
    // Back to no device.
    static void Reset();
};

} // namespace engine

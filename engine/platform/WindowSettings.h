#pragma once
#include <string>

namespace engine {

// How a window opens.
struct WindowSettings {
    // Title bar text.
    std::string title = "Quorvix";
    // Size in pixels when windowed.
    int width = 1280;
    int height = 720;
    // Fill the screen at the desktop's size.
    bool fullScreen = false;
    // Buffer swaps wait for the display.
    bool vsync = true;
    // Open without showing (tests).
    bool hidden = false;
};

} // namespace engine

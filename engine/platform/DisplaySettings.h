#pragma once
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// What the game asks of the display: resolution, full screen, vsync and the target frame rate.
// Settings write it; the window applies each change at the start of its next frame.
class DisplaySettings {
public:
    // Frames a second the window aims for; -1 (the default) leaves pacing to vsync alone.
    static int targetFrameRate();
    // Sets the target frame rate (0 or less: no target).
    static void SetTargetFrameRate(int framesPerSecond);
    // 1 when buffer swaps wait for the display (the default), 0 when they do not.
    static int vSyncCount();
    // Sets vsync on (1 or more) or off (0).
    static void SetVSyncCount(int count);
    // True while the window fills the screen.
    static bool fullScreen();
    // Goes full screen or back to a window.
    static void SetFullScreen(bool fullScreen);
    // The requested size in pixels; (0, 0) keeps the window's own size.
    static glm::ivec2 resolution();
    // Requests a size and the full-screen state at once.
    static void SetResolution(int width, int height, bool fullScreen);
    // The display's modes, smallest first, as the window found them (empty without a window).
    static const std::vector<glm::ivec2>& resolutions();
    // Records the display's modes (the window calls this when it opens).
    static void SetResolutions(std::vector<glm::ivec2> modes);
    // Counts the changes, so that a window applies each one once.
    static int revision();
};

} // namespace engine

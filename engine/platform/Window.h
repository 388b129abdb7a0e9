#pragma once
#include "engine/platform/WindowSettings.h"

#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

// A resizable desktop window with an OpenGL 3.3 core context, current on the thread that opened it.
// Only one is open at a time.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    // Closes the window.
    ~Window();

    // True when a display can be reached (a desktop session or a virtual X server).
    static bool DisplayAvailable();
    // Opens the window and makes its context current; false with the reason in error.
    bool Open(const WindowSettings& settings, std::string& error);
    // Closes the window and its context.
    void Close();
    // True while open.
    bool isOpen() const { return window_ != nullptr; }
    // The id events name the window by.
    unsigned id() const;

    // Size in window points (what mouse positions are in).
    glm::ivec2 size() const;
    // Size of the drawing surface in pixels.
    glm::ivec2 drawableSize() const;
    // True while the window fills the screen.
    bool fullScreen() const { return fullScreen_; }
    // Goes full screen at the desktop's size or back to a window.
    void SetFullScreen(bool fullScreen);
    // Resizes the window (windowed) or changes the full-screen mode to the nearest one.
    void SetSize(int width, int height);
    // Turns waiting for the display on swaps on or off.
    void SetVsync(bool vsync);
    // Applies the display settings changed since the last call (runs at the start of each frame).
    void ApplyDisplaySettings();
    // Applies the cursor's lock and visibility (a locked cursor puts the mouse in relative mode).
    void ApplyCursor(bool focused);
    // Shows the drawn frame.
    void Swap();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullScreen_ = false;
    int appliedRevision_ = -1;
};

} // namespace engine

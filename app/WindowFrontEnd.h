#pragma once
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class RunnerOptions;

// The runner's window mode: a window with its event pump and the sound device, and the loop that
// runs a frame per displayed image until the window is closed.
class WindowFrontEnd {
public:
    WindowFrontEnd() = default;
    // Gives sound back to the silent backend and closes the window.
    ~WindowFrontEnd();

    // True when the options ask for no window, a play script runs without --window, or no display can
    // be reached (with one line saying so).
    static bool Headless(const RunnerOptions& options);
    // Opens the window and the sound device; false, with an error line, when the window cannot open.
    bool Open(const RunnerOptions& options);
    // Runs frames at the frame rate of the display settings until the window closes, or the given
    // number of frames when it is 0 or more; writes the last frame to options' screenshot file.
    // False when the screenshot cannot be written.
    bool Run(int frames);
    // Runs frames with the play script's fixed time step, drawing each, calling afterFrame after each.
    void Play(int frames, const std::function<void()>& afterFrame);
    // Draws the current frame and writes it to a PNG file; false with the reason in error.
    bool Shoot(const std::string& file, std::string& error);

private:
    void ApplySavedDisplay() const;
    std::vector<unsigned char> ReadPixels(int width, int height) const;
    bool Write(const std::string& file, glm::ivec2 size, std::string& error) const;

    engine::Window window_;
    // Declared after the window, so it goes before the window's GL context does.
    std::unique_ptr<engine::GlRenderer> renderer_;
    std::unique_ptr<engine::EventPump> pump_;
    std::function<void(int, int)> draw_;
    std::string screenshot_;
    bool sizeGiven_ = false;
};

#pragma once
#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"

#include <cstdio>
#include <optional>
#include <string>

#include <SDL.h>

// A hidden window without vsync and a GL renderer drawing into it, for the benchmarks that draw.
class DrawingWindow {
public:
    // Opens the window and readies the renderer; false with the reason printed after the benchmark's name.
    bool Open(const char* bench, int width, int height)
    {
        engine::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.hidden = true;
        settings.vsync = false;
        std::string error;
        if (window_.Open(settings, error) && renderer_.emplace().Init(error)) {
            // Looked up here so the benchmarks stay off the GL headers.
            finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
            return true;
        }
        std::printf("%s: %s\n", bench, error.c_str());
        return false;
    }
    // The renderer; only after Open succeeded.
    engine::GlRenderer& renderer() { return *renderer_; }
    // Waits until the GPU has drawn all it was given.
    void Finish() const { finish_(); }

private:
    engine::Window window_;
    std::optional<engine::GlRenderer> renderer_;
    void (*finish_)() = nullptr;
};

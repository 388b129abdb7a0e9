#pragma once
#include "engine/render/RenderStats.h"

#include <string>

namespace engine::gl {

class RenderTargets;
class TextureCache;

// Draws every root canvas in order over the frame.
class UiDrawer {
public:
    UiDrawer(TextureCache& textures, RenderTargets& targets) : textures_(textures), targets_(targets) {}
    // Builds the program and buffers; false with the reason.
    bool Init(std::string& error);
    // Draws the canvases into the default framebuffer of this size.
    void Draw(int width, int height, RenderStats& stats);

private:
    TextureCache& textures_;
    RenderTargets& targets_;
};

} // namespace engine::gl

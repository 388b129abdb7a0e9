#pragma once
#include "engine/render/RenderStats.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
namespace gl {
class FrameTarget;
}

// Draws the running cameras and the canvases with OpenGL 3.3 core, into the current context.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds the programs and buffers; called once with the context current. False with the reason.
    bool Init(std::string& error);
    // Draws a frame into the default framebuffer of this size: cameras with a render texture into
    // it without shadows, the main camera to the screen with the frame's one shadow map, each view with
    // the world-space canvases and the playing particle effects in it; then every screen canvas in
    // order over it.
    void DrawFrame(int width, int height);
    // The default framebuffer's pixels, RGBA8, top row first.
    std::vector<unsigned char> ReadPixels(int width, int height) const;
    // What the last frame did.
    const RenderStats& stats() const;

private:
    // Draws what one camera sees (meshes, world canvases, particles) into the target and resolves it.
    void DrawView(const Camera& camera, const gl::FrameTarget& target, bool shadows);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace engine

#pragma once
#include "engine/render/gl/detail/Gl.h"

namespace engine::gl {

// An offscreen image to draw into: colour (and depth when asked), multisampled when samples > 1,
// resolved into a texture that later passes read.
class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes sure the images have this size and sample count (reallocating only on a change).
    void Resize(int width, int height, int samples, bool depth);
    // Binds it for drawing and sets the viewport to its size.
    void Bind() const;
    // Copies the multisampled image into the texture (nothing to do without multisampling).
    void Resolve() const;
    // The resolved colour texture.
    GLuint texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();

    GLuint drawFbo_ = 0, resolveFbo_ = 0, texture_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
    bool depth_ = false;
};

} // namespace engine::gl

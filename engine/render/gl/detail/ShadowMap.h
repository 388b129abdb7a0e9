#pragma once
#include "engine/render/gl/detail/Gl.h"

namespace engine::gl {

// The sun's depth image, compared in the mesh shader.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Makes sure it is size x size pixels, binds it for drawing and clears it.
    void Begin(int size);
    // The depth texture.
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

private:
    GLuint fbo_ = 0, texture_ = 0;
    int size_ = 0;
};

} // namespace engine::gl

/*
 * Owns the GL objects of an offscreen image. With one sample, drawing goes straight into the
 * texture through resolveFbo_; with more, it goes into multisampled renderbuffers on drawFbo_, and
 * Resolve copies the colour across. The order of use is Resize, Bind, draw, Resolve, and then
 * reading the texture.
 */
#include "engine/render/gl/detail/FrameTarget.h"

#include <algorithm>

namespace engine::gl {

FrameTarget::~FrameTarget() { Release(); }

// Handles go back to 0, so a second call does nothing and a later Resize starts from an empty
// state. The GL context must be current, also when the destructor calls this.
void FrameTarget::Release()
{
    const GLuint fbos[] = {drawFbo_, resolveFbo_};
    const GLuint buffers[] = {colorBuffer_, depthBuffer_};
    for (GLuint f : fbos)
        if (f) glDeleteFramebuffers(1, &f);
    for (GLuint b : buffers)
        if (b) glDeleteRenderbuffers(1, &b);
    if (texture_) glDeleteTextures(1, &texture_);
    drawFbo_ = resolveFbo_ = texture_ = colorBuffer_ = depthBuffer_ = 0;
}

void FrameTarget::Resize(int width, int height, int samples, bool depth)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    samples = std::max(samples, 1);
    // The arguments are clamped before this comparison, so asking for 0 samples after 1 does not
    // rebuild the images. A non-zero texture_ marks that they exist.
    if (texture_ && width == width_ && height == height_ && samples == samples_ && depth == depth_) return;
    Release();
    width_ = width, height_ = height, samples_ = samples, depth_ = depth;

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);

    // From here drawFbo_ is the bound framebuffer, so the depth buffer below attaches to it. With
    // a single sample, resolveFbo_ is still bound and receives the depth instead.
    if (samples > 1) {
        glGenFramebuffers(1, &drawFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
        glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    }
    if (depth) {
        glGenRenderbuffers(1, &depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        // The attachments of a framebuffer must agree on their sample count, so depth follows the
        // colour buffer.
        if (samples > 1) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        else glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
}

void FrameTarget::Bind() const
{
    // drawFbo_ is 0 without multisampling, and the framebuffer of the texture is then drawn into
    // directly.
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_ ? drawFbo_ : resolveFbo_);
    glViewport(0, 0, width_, height_);
}

// Averaging samples in a blit needs source and destination of the same size. Depth is not copied,
// and both framebuffer bindings are left changed, so the next pass has to bind its own target.
void FrameTarget::Resolve() const
{
    if (!drawFbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace engine::gl

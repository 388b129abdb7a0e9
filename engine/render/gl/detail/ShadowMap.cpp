/*
 * Keeps one square depth texture behind a framebuffer; Begin creates or resizes it, then binds and
 * clears it, so the casters drawn next land in it.
 */
#include "engine/render/gl/detail/ShadowMap.h"

#include <algorithm>

namespace engine::gl {

ShadowMap::~ShadowMap()
{
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
}

void ShadowMap::Begin(int size)
{
    size = std::clamp(size, 64, 8192);
    // size_ starts at 0 and the clamped size is at least 64, so the first call always allocates.
    if (size != size_) {
        if (!texture_) glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // sampler2DShadow needs this mode: a lookup returns the result of the comparison, not the
        // depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        if (!fbo_) glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        // Without a colour image the framebuffer would count as incomplete unless drawing and
        // reading colour are off.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        size_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    // The clear obeys the depth mask, so depth writes must be on here.
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace engine::gl

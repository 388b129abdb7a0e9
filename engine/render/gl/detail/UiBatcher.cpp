#include "engine/render/gl/detail/UiBatcher.h"

#include "engine/render/gl/detail/Shaders.h"

#include <algorithm>
#include <cstddef>

#include <glm/common.hpp>

namespace engine::gl {

UiBatcher::~UiBatcher()
{
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

bool UiBatcher::Init(std::string& error)
{
    if (!program_.Build(Shaders::uiVertex, Shaders::uiFragment, error)) return false;
    screen_ = program_.Uniform("uScreen");
    program_.Use();
    glUniform1i(program_.Uniform("uTexture"), 0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, alphaOnly)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, dissolve)));
    glBindVertexArray(0);
    return true;
}

void UiBatcher::Push(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color, GLuint texture, float alphaOnly)
{
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, static_cast<GLint>(vertices_.size()), 0});
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({corners[i], uvs[i], color, alphaOnly, dissolve_});
    batches_.back().count += 6;
}

void UiBatcher::Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, GLuint texture, bool alphaOnly)
{
    if (color.w <= 0.0f || max.x <= min.x || max.y <= min.y) return;
    if (clip_) {
        const glm::vec2 cutMin = glm::max(min, clip_->min), cutMax = glm::min(max, clip_->max);
        if (cutMax.x <= cutMin.x || cutMax.y <= cutMin.y) return;
        const glm::vec2 span = max - min;
        const glm::vec2 uvSpan = uvMax - uvMin;
        const glm::vec2 newUvMin = uvMin + (cutMin - min) / span * uvSpan;
        const glm::vec2 newUvMax = uvMin + (cutMax - min) / span * uvSpan;
        min = cutMin, max = cutMax, uvMin = newUvMin, uvMax = newUvMax;
    }
    const glm::vec2 corners[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    const glm::vec2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
    Push(corners, uvs, color, texture, alphaOnly ? 1.0f : 0.0f);
}

void UiBatcher::Corners(const glm::vec2 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, GLuint texture)
{
    const bool aligned = corners[0].x == corners[1].x && corners[1].y == corners[2].y;
    if (aligned) {
        Quad(glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2]), uvMin, uvMax, color, texture);
        return;
    }
    if (color.w <= 0.0f) return;
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2& c : corners) low = glm::min(low, c), high = glm::max(high, c);
    if (clip_ && (high.x <= clip_->min.x || high.y <= clip_->min.y || low.x >= clip_->max.x || low.y >= clip_->max.y)) return;
    const glm::vec2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
    Push(corners, uvs, color, texture, 0.0f);
}

void UiBatcher::Flush(int width, int height, RenderStats& stats)
{
    if (!batches_.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program_.Use();
        glUniform2f(screen_, static_cast<float>(width), static_cast<float>(height));
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        const std::size_t bytes = vertices_.size() * sizeof(Vertex);
        if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
        glActiveTexture(GL_TEXTURE0);
        for (const Batch& b : batches_) {
            glBindTexture(GL_TEXTURE_2D, b.texture);
            glDrawArrays(GL_TRIANGLES, b.first, b.count);
            ++stats.drawCalls;
            ++stats.uiBatches;
        }
        glBindVertexArray(0);
        glDisable(GL_BLEND);
    }
    vertices_.clear();
    batches_.clear();
    clip_.reset();
    dissolve_ = {kKeepAll, 0.0f};
}

} // namespace engine::gl

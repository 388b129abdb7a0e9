/*
 * Collects coloured and textured quads as triangles, then draws them in the order they came. Quad
 * and Corners apply the clip and pass on to Push, which stamps the current dissolve on each vertex
 * and groups neighbours that share a texture. Flush draws the collection onto the screen,
 * FlushInWorld into the target already bound; both end in Draw, which empties the batches and
 * resets clip and dissolve for the next round.
 */
#include "engine/render/gl/detail/UiBatcher.h"

#include "engine/render/gl/detail/Shaders.h"

#include <cstddef>

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

bool UiBatcher::Init(std::string& error)
{
    if (!program_.Build(Shaders::uiVertex, Shaders::uiFragment, error)) return false;
    toClip_ = program_.Uniform("uToClip");
    program_.Use();
    // Sampler unit 0 matches the GL_TEXTURE0 chosen in Draw; the program must be in use for the
    // uniform to be set.
    glUniform1i(program_.Uniform("uTexture"), 0);
    stream_.Init();
    VertexStream::Attribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
    VertexStream::Attribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    VertexStream::Attribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    VertexStream::Attribute(3, 1, sizeof(Vertex), offsetof(Vertex, alphaOnly));
    VertexStream::Attribute(4, 2, sizeof(Vertex), offsetof(Vertex, dissolve));
    glBindVertexArray(0);
    return true;
}

void UiBatcher::Push(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color, GLuint texture, float alphaOnly)
{
    // Only the last batch can grow, since quads must keep their order to cover each other rightly:
    // textures A, B, A make three batches.
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, static_cast<GLint>(vertices_.size()), 0});
    // Two triangles that share the diagonal from corner 0 to 2, so the corners must run around the
    // quad.
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({corners[i], uvs[i], color, alphaOnly, dissolve_});
    batches_.back().count += 6;
}

void UiBatcher::Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, GLuint texture, bool alphaOnly)
{
    // Also keeps the span below from being zero where it divides.
    if (color.w <= 0.0f || max.x <= min.x || max.y <= min.y) return;
    if (clip_) {
        const glm::vec2 cutMin = glm::max(min, clip_->min), cutMax = glm::min(max, clip_->max);
        if (cutMax.x <= cutMin.x || cutMax.y <= cutMin.y) return;
        const glm::vec2 span = max - min;
        const glm::vec2 uvSpan = uvMax - uvMin;
        // Cuts the texture by the same share as the quad: x from 0 to 100 clipped at 25 moves u
        // from 0 to 0.25. Both ends use the old min and uvMin, so these are replaced only
        // afterwards.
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
    // An upright rectangle can go through Quad and be cut exactly at the clip.
    const bool aligned = corners[0].x == corners[1].x && corners[1].y == corners[2].y;
    if (aligned) {
        Quad(glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2]), uvMin, uvMax, color, texture);
        return;
    }
    if (color.w <= 0.0f) return;
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2& c : corners) low = glm::min(low, c), high = glm::max(high, c);
    // A turned quad is not cut: it is dropped if its bounding box misses the clip and otherwise
    // drawn whole.
    if (clip_ && (high.x <= clip_->min.x || high.y <= clip_->min.y || low.x >= clip_->max.x || low.y >= clip_->max.y)) return;
    const glm::vec2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
    Push(corners, uvs, color, texture, 0.0f);
}

void UiBatcher::Flush(int width, int height, RenderStats& stats)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    // Pixels from the lower left to -1..1.
    const glm::mat4 toClip =
        glm::translate(glm::mat4(1.0f), glm::vec3(-1.0f, -1.0f, 0.0f)) *
        glm::scale(glm::mat4(1.0f), glm::vec3(2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height), 1.0f));
    Draw(toClip, stats);
}

void UiBatcher::FlushInWorld(const glm::mat4& toClip, RenderStats& stats)
{
    // Nearer scene geometry hides the quads, but they write no depth, so quads in one plane do not
    // block each other. The mask goes back on because later depth clears and draws need it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    Draw(toClip, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void UiBatcher::Draw(const glm::mat4& toClip, RenderStats& stats)
{
    if (!batches_.empty()) {
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that it adds up as coverage: 0.5 drawn over 0 gives 0.5,
        // where the colour factors would give 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program_.Use();
        glUniformMatrix4fv(toClip_, 1, GL_FALSE, glm::value_ptr(toClip));
        stream_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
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
    // Runs even with nothing to draw, so a clip or dissolve never leaks into the next round.
    vertices_.clear();
    batches_.clear();
    clip_.reset();
    dissolve_ = {kKeepAll, 0.0f};
}

} // namespace engine::gl

#pragma once
#include "engine/render/RenderStats.h"
#include "engine/render/gl/detail/GlProgram.h"
#include "engine/render/gl/detail/VertexStream.h"

#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::gl {

// An axis-aligned clip rectangle in framebuffer pixels.
struct ClipRect {
    glm::vec2 min{0.0f}, max{0.0f};
};

// Collects UI quads in draw order and draws them in as few calls as the textures allow; quads are
// cut to the clip rectangle in force.
class UiBatcher {
public:
    // Builds the program and buffers; false with the reason.
    bool Init(std::string& error);
    // Sets the clip rectangle for the quads that follow (none: the whole frame).
    void SetClip(const std::optional<ClipRect>& clip) { clip_ = clip; }
    // Dissolves the quads that follow: pixels whose screen noise (0..1) lies below the cutoff are left
    // out, with a soft edge of this width; a cutoff of -1 keeps every pixel.
    void SetDissolve(float cutoff, float edge) { dissolve_ = {cutoff, edge}; }
    // Adds an axis-aligned quad.
    void Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, GLuint texture, bool alphaOnly = false);
    // Adds a quad from its corners (lower-left, upper-left, upper-right, lower-right); one that is
    // not axis-aligned is left out only when wholly outside the clip.
    void Corners(const glm::vec2 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, GLuint texture);
    // Draws everything added over the default framebuffer of this size (quads in pixels from its lower left), then starts empty.
    void Flush(int width, int height, RenderStats& stats);
    // Draws everything added into the bound framebuffer, the quads' plane taken to clip space by the matrix and tested
    // against (never written into) the depth already there, then starts empty.
    void FlushInWorld(const glm::mat4& toClip, RenderStats& stats);

private:
    struct Vertex {
        glm::vec2 position, uv;
        glm::vec4 color;
        float alphaOnly;
        glm::vec2 dissolve;
    };
    struct Batch {
        GLuint texture;
        GLint first;
        GLsizei count;
    };
    void Push(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color, GLuint texture, float alphaOnly);
    // Draws the batches through the matrix into the bound framebuffer and starts empty.
    void Draw(const glm::mat4& toClip, RenderStats& stats);

    GlProgram program_;
    GLint toClip_ = -1;
    VertexStream stream_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::optional<ClipRect> clip_;
    glm::vec2 dissolve_{kKeepAll, 0.0f};
    static constexpr float kKeepAll = -1.0f;
};

} // namespace engine::gl

/*
 * Draws particles as camera-facing quads that are rebuilt on the CPU for each call. Draw gathers
 * the corners of all active systems into one array, uploads it and issues a single blended draw
 * that tests depth without writing it. Init must have succeeded first, since it makes the program
 * and the vertex layout.
 */
#include "engine/render/gl/detail/ParticleDrawer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/detail/Shaders.h"

#include <chrono>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

bool ParticleDrawer::Init(std::string& error)
{
    if (!program_.Build(Shaders::particleVertex, Shaders::particleFragment, error)) return false;
    viewProj_ = program_.Uniform("uViewProj");
    stream_.Init();
    VertexStream::Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    VertexStream::Attribute(1, 2, sizeof(Vertex), offsetof(Vertex, corner));
    VertexStream::Attribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    // Unbinds the vertex array so that later attribute calls elsewhere cannot alter this layout.
    glBindVertexArray(0);
    return true;
}

void ParticleDrawer::Draw(const Camera& camera, const glm::mat4& viewProj, RenderStats& stats)
{
    const auto start = std::chrono::steady_clock::now();
    vertices_.clear();
    Object::FindObjectsOfType(systems_);
    const glm::quat facing = camera.transform()->rotation();
    // The camera's own right and up axes span each quad, so all quads lie parallel to the view
    // plane.
    const glm::vec3 right = facing * glm::vec3(1, 0, 0), up = facing * glm::vec3(0, 1, 0);
    for (const ParticleSystem* system : systems_) {
        if (!system->isActiveAndEnabled()) continue;
        system->Particles(particles_);
        for (const ParticleSystem::Particle& p : particles_) {
            // Half the size goes each way from the centre: a size of 2 reaches 1 unit to either
            // side.
            const glm::vec3 x = right * (p.size * 0.5f), y = up * (p.size * 0.5f);
            const Vertex corners[4] = {{p.position - x - y, {-1, -1}, p.color},
                                       {p.position - x + y, {-1, 1}, p.color},
                                       {p.position + x + y, {1, 1}, p.color},
                                       {p.position + x - y, {1, -1}, p.color}};
            // Two triangles share the diagonal from corner 0 to corner 2, so 100 particles make
            // 600 vertices.
            for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[i]);
        }
    }
    stats.ownSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (vertices_.empty()) return;
    program_.Use();
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    stream_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Solid geometry still hides particles, but particles do not hide each other through the depth
    // buffer.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so the target's coverage is kept: 0.5 over an opaque 1 stays 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++stats.drawCalls;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

} // namespace engine::gl

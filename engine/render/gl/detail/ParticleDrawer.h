#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/detail/GlProgram.h"
#include "engine/render/gl/detail/VertexStream.h"

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Camera;
}

namespace engine::gl {

// Draws the particles of every playing effect as round dots facing the camera, blended over the
// scene and hidden where it is nearer, in one draw.
class ParticleDrawer {
public:
    // Builds the program and buffers; false with the reason.
    bool Init(std::string& error);
    // Draws what the camera sees into the bound target over its depth.
    void Draw(const Camera& camera, const glm::mat4& viewProj, RenderStats& stats);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 corner; // -1..1 across the dot
        glm::vec4 color;
    };

    GlProgram program_;
    GLint viewProj_ = -1;
    VertexStream stream_;
    std::vector<ParticleSystem*> systems_;
    std::vector<ParticleSystem::Particle> particles_;
    std::vector<Vertex> vertices_;
};

} // namespace engine::gl

#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Drawable geometry: one vertex stream and index ranges per sub-mesh (three indices per triangle,
// wound clockwise seen from the front, as in the engine's left-handed space).
struct MeshData {
    // One vertex: position, unit normal and texture coordinate.
    struct Vertex {
        glm::vec3 position{0.0f};
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
        glm::vec2 uv{0.0f};
    };
    // A range of the index list.
    struct Range {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Range> subMeshes;
};

} // namespace engine

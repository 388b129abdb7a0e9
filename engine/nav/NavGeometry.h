#pragma once
// Engine-internal: the triangles a navigation mesh is built from.
#include "engine/nav/NavMeshBuildSettings.h"

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// World-space triangles of the solid, static colliders on the chosen layers.
class NavGeometry {
public:
    // Gathers the triangles of the loaded scenes' colliders.
    static NavGeometry Collect(const NavMeshBuildSettings& settings);
    // A digest of the triangles (coordinates to a millimetre) and the build settings; equal for the same walkable geometry.
    std::uint64_t Hash(const NavMeshBuildSettings& settings) const;
    // Vertex coordinates, x y z per vertex.
    const std::vector<float>& vertices() const { return vertices_; }
    // Vertex indices, three per triangle.
    const std::vector<int>& triangles() const { return triangles_; }

private:
    void AddBox(const glm::mat4& toWorld, glm::vec3 center, glm::vec3 half);
    void AddTriangles(const glm::mat4& toWorld, const std::vector<glm::vec3>& vertices, const std::vector<int>& indices);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
};

} // namespace engine

#pragma once
#include "engine/content/DataAsset.h"

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// Triangle geometry: vertices and sub-meshes of vertex indices, three per triangle. The whole
// triangle list is the sub-meshes one after the other; triangle n uses entries 3n..3n+2 of it.
class Mesh : public DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();
    // Vertex positions in the mesh's local space.
    std::vector<glm::vec3> vertices;
    // Vertex indices of each sub-mesh, three per triangle.
    std::vector<std::vector<int>> subMeshes;

    // All sub-meshes' indices in order.
    std::vector<int> triangles() const;
    // Number of triangles across all sub-meshes.
    int triangleCount() const;
    // The sub-mesh holding triangle n of the whole list, or -1.
    int SubMeshOfTriangle(int triangle) const;
    // False (with an error line naming the mesh) when an index is out of range or a sub-mesh is not whole triangles.
    bool Validate() const;
};

} // namespace engine

/*
 * Presents the sub-meshes as one triangle list joined in order, and checks the indices so that
 * geometry code can look up vertices directly.
 */
#include "engine/physics/Mesh.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

namespace engine {

void Mesh::Register() { TypeRegistry::Asset<Mesh>("Mesh").Field("vertices", &Mesh::vertices).Field("subMeshes", &Mesh::subMeshes); }

std::vector<int> Mesh::triangles() const
{
    std::vector<int> all;
    for (const auto& sub : subMeshes) all.insert(all.end(), sub.begin(), sub.end());
    return all;
}

int Mesh::triangleCount() const
{
    std::size_t count = 0;
    // The division is made per sub-mesh: sizes 4 and 5 give 1 + 1 triangles, not 9 / 3.
    for (const auto& sub : subMeshes) count += sub.size() / 3;
    return static_cast<int>(count);
}

int Mesh::SubMeshOfTriangle(int triangle) const
{
    if (triangle < 0) return -1;
    for (std::size_t i = 0; i < subMeshes.size(); ++i) {
        const int count = static_cast<int>(subMeshes[i].size() / 3);
        if (triangle < count) return static_cast<int>(i);
        // Makes the number relative to the next sub-mesh: with 2 and 3 triangles, triangle 3
        // becomes 1 and is found in sub-mesh 1.
        triangle -= count;
    }
    return -1;
}

// Stops at the first fault, so a call logs at most one error. A mesh without sub-meshes passes.
bool Mesh::Validate() const
{
    for (std::size_t s = 0; s < subMeshes.size(); ++s) {
        if (subMeshes[s].size() % 3 != 0) {
            Log::Error("mesh '{}': sub-mesh {} has {} indices, not whole triangles", path(), s, subMeshes[s].size());
            return false;
        }
        for (int index : subMeshes[s])
            if (index < 0 || index >= static_cast<int>(vertices.size())) {
                Log::Error("mesh '{}': sub-mesh {} uses vertex {} of {}", path(), s, index, vertices.size());
                return false;
            }
    }
    return true;
}

} // namespace engine

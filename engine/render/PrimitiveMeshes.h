#pragma once
#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveType.h"

#include <glm/vec3.hpp>

namespace engine {

class Mesh;

// Builds the geometry of the built-in shapes and of triangle mesh assets.
class PrimitiveMeshes {
public:
    // A primitive spanning size around center (see MeshFilter); empty for None.
    static MeshData Build(PrimitiveType type, glm::vec3 size, glm::vec3 center = glm::vec3(0.0f));
    // A triangle mesh asset with flat normals and texture coordinates from x and z; bad indices give an empty result.
    static MeshData FromMesh(const Mesh& mesh);
};

} // namespace engine

#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Mesh.h"
#include "engine/render/PrimitiveType.h"

#include <memory>
#include <string>

#include <glm/vec3.hpp>

namespace engine {

// The shape its object's mesh renderer draws: a built-in primitive, a triangle mesh asset or a
// glTF model file. A primitive spans size around center (a sphere's diameter is size.x, a capsule's
// and a cylinder's height is size.y); the first one set of model, mesh and primitive is drawn.
class MeshFilter : public Component {
public:
    // Adds the type to the content registry.
    static void Register();
    // Built-in shape (None: use mesh or model).
    PrimitiveType primitive = PrimitiveType::None;
    // Triangle mesh from content.
    std::shared_ptr<Mesh> mesh;
    // Content path of a glTF model (".gltf" or ".glb"), empty for none.
    std::string model;
    // Extent of a primitive in the object's space.
    glm::vec3 size{1.0f};
    // Centre of a primitive in the object's space.
    glm::vec3 center{0.0f};
};

} // namespace engine

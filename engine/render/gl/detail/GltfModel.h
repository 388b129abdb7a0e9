#pragma once
#include "engine/render/MeshData.h"

#include <optional>
#include <string>

namespace engine::gl {

// Reads the meshes of a glTF model file into one piece of geometry, one sub-mesh per primitive,
// node transforms applied and mirrored into the engine's left-handed space.
class GltfModel {
public:
    // The geometry of a content path (".gltf" or ".glb"); nullopt with the reason in error.
    static std::optional<MeshData> Load(const std::string& path, std::string& error);
};

} // namespace engine::gl

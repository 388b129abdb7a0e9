/*
 * Turns a mesh filter into drawable geometry, building each distinct shape at its first request
 * and handing out the stored copy afterwards. A model path wins over a mesh asset, which wins over
 * a primitive shape, and each source has its own map. Whatever is built passes through Keep, which
 * adds the bounding radius the scene culls with.
 */
#include "engine/render/gl/detail/MeshCache.h"

#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/gl/detail/GltfModel.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine::gl {

const CachedMesh* MeshCache::Get(const MeshFilter& filter)
{
    if (!filter.model.empty()) {
        auto it = models_.find(filter.model);
        if (it == models_.end()) {
            std::string error;
            auto model = GltfModel::Load(filter.model, error);
            if (!model) Log::Error("model '{}' is not drawn: {}", filter.model, error);
            // A failed load is stored as empty geometry, so later calls find the entry and neither
            // read the file nor log again.
            it = models_.emplace(filter.model, Keep(model ? std::move(*model) : MeshData{})).first;
        }
        return it->second.data.indices.empty() ? nullptr : &it->second;
    }
    if (filter.mesh) {
        auto it = meshes_.find(filter.mesh.get());
        if (it == meshes_.end()) {
            MeshData data = PrimitiveMeshes::FromMesh(*filter.mesh);
            if (data.indices.empty()) Log::Error("mesh '{}' is not drawn: it has bad triangles", filter.mesh->path());
            it = meshes_.emplace(filter.mesh.get(), Keep(std::move(data))).first;
        }
        return it->second.data.indices.empty() ? nullptr : &it->second;
    }
    if (filter.primitive == PrimitiveType::None) return nullptr;
    // Size and center are baked into the vertices, so two boxes of one size with different centers
    // are separate entries.
    const PrimitiveKey key{
        static_cast<int>(filter.primitive), filter.size.x, filter.size.y, filter.size.z, filter.center.x, filter.center.y, filter.center.z};
    auto it = primitives_.find(key);
    if (it == primitives_.end())
        it = primitives_.emplace(key, Keep(PrimitiveMeshes::Build(filter.primitive, filter.size, filter.center))).first;
    return &it->second;
}

CachedMesh MeshCache::Keep(MeshData data)
{
    CachedMesh kept{std::move(data), 0.0f};
    // Measured from the origin, not from the middle of the shape: a farthest vertex at (3, 4, 0)
    // gives 5.
    for (const auto& v : kept.data.vertices) kept.radius = std::max(kept.radius, glm::length(v.position));
    return kept;
}

} // namespace engine::gl

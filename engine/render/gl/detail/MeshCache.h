#pragma once
#include "engine/render/MeshData.h"

#include <map>
#include <string>
#include <tuple>

namespace engine {
class Mesh;
class MeshFilter;
} // namespace engine

namespace engine::gl {

// Geometry with the radius around the object's origin that holds it.
struct CachedMesh {
    MeshData data;
    float radius = 0.0f;
};

// The geometry each mesh filter draws, built once per distinct shape and kept.
class MeshCache {
public:
    // The geometry of a filter, or null when it names none (or a model that cannot be read: logged once).
    const CachedMesh* Get(const MeshFilter& filter);

private:
    static CachedMesh Keep(MeshData data);

    using PrimitiveKey = std::tuple<int, float, float, float, float, float, float>;
    std::map<PrimitiveKey, CachedMesh> primitives_;
    std::map<const Mesh*, CachedMesh> meshes_;
    std::map<std::string, CachedMesh, std::less<>> models_;
};

} // namespace engine::gl

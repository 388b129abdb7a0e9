#pragma once
// Engine-internal: a built Detour navigation mesh and its query object.
#include "engine/nav/NavMeshBuildSettings.h"

#include <cstdint>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavGeometry;

// One Detour mesh built by Recast from triangles, with a query object for it.
class NavMeshData {
public:
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Builds a mesh; null (with an error line) when the geometry yields no walkable surface.
    static std::unique_ptr<NavMeshData> Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings);
    // Loads a mesh from the Detour data of an earlier build; null (with an error line) when the data is not a mesh.
    static std::unique_ptr<NavMeshData> FromBytes(std::vector<unsigned char> bytes, const NavMeshBuildSettings& settings,
                                                  std::uint64_t geometryHash);
    // NavGeometry::Hash of the geometry the mesh was built from.
    std::uint64_t geometryHash() const { return geometryHash_; }
    // The Detour data the mesh was made from.
    const std::vector<unsigned char>& bytes() const { return bytes_; }
    // The query object.
    dtNavMeshQuery& query() const { return *query_; }
    // The settings it was built with.
    const NavMeshBuildSettings& settings() const { return settings_; }

private:
    NavMeshData() = default;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    NavMeshBuildSettings settings_;
    std::vector<unsigned char> bytes_;
    std::uint64_t geometryHash_ = 0;
};

} // namespace engine

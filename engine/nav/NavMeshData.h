#pragma once
// Engine-internal: a built Detour navigation mesh and its query object.
#include "engine/nav/NavMeshBuildSettings.h"

#include <memory>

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
    // The query object.
    dtNavMeshQuery& query() const { return *query_; }
    // The settings it was built with.
    const NavMeshBuildSettings& settings() const { return settings_; }

private:
    NavMeshData() = default;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    NavMeshBuildSettings settings_;
};

} // namespace engine

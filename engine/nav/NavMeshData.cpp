/*
 * Turns collider triangles into a Detour mesh that can be queried. Build runs the Recast stages
 * from voxels through regions and contours to polygons, packs the result as Detour data and hands
 * it to FromBytes, which also serves data from an earlier build. The object ends up with two
 * copies of that data: one owned and freed by the Detour mesh, and one in bytes_ for callers to
 * read.
 */
#include "engine/nav/NavMeshData.h"

#include "engine/core/Log.h"
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <glm/trigonometric.hpp>

namespace engine {

namespace {

// Largest heightfield, in cells, that a build may use.
constexpr long long kMaxCells = 40'000'000;
// Search nodes of a query object.
constexpr int kQueryNodes = 4096;

// Walkable triangles: those whose normal is within the slope limit of straight up or down.
std::vector<unsigned char> WalkableAreas(const NavGeometry& g, float maxSlope)
{
    const auto& v = g.vertices();
    const auto& t = g.triangles();
    // Compares cosines instead of angles: a 45 degree limit is about 0.707, a flat floor scores 1
    // and a wall 0. The absolute value makes the winding of a triangle irrelevant.
    const float limit = std::cos(glm::radians(maxSlope));
    std::vector<unsigned char> areas(t.size() / 3, RC_NULL_AREA);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const float* a = &v[t[i * 3] * 3];
        const float* b = &v[t[i * 3 + 1] * 3];
        const float* c = &v[t[i * 3 + 2] * 3];
        const float e0[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const float e1[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        float n[3];
        rcVcross(n, e0, e1);
        const float length = std::sqrt(rcVdot(n, n));
        // A triangle without area has a zero normal; it keeps RC_NULL_AREA and the division is
        // skipped.
        if (length > 0 && std::abs(n[1]) / length >= limit) areas[i] = RC_WALKABLE_AREA;
    }
    return areas;
}

} // namespace

// The query goes first because it refers to the mesh. Both calls accept null, so an object that
// FromBytes gave up on halfway can be destroyed too.
NavMeshData::~NavMeshData()
{
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMeshData> NavMeshData::Build(const NavGeometry& geometry, const NavMeshBuildSettings& s)
{
    const auto& verts = geometry.vertices();
    const auto& tris = geometry.triangles();
    const int nv = static_cast<int>(verts.size() / 3);
    const int nt = static_cast<int>(tris.size() / 3);
    if (nt == 0) {
        Log::Warning("navigation mesh: no colliders on the chosen layers");
        return nullptr;
    }
    rcConfig cfg{};
    // The lower bounds keep the divisions below away from zero.
    cfg.cs = std::max(s.cellSize, 0.01f);
    cfg.ch = std::max(s.cellHeight, 0.01f);
    // At 90 degrees the cosine limit would drop to about zero and walls would pass as walkable.
    cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.0f, 89.0f);
    // Height and radius round up and climb rounds down, so whole cells never allow more than the
    // agent can do. The default radius, 0.5 / 0.2 = 2.5, becomes 3 cells or 0.6 units; a climb of
    // 0.45 at 0.1 would become 4 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // 12 units expressed in cells: 60 at the default cell size.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are counted in cells, so their real size follows cellSize: 64 cells of 0.2 by 0.2
    // cover 2.56 square units.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour polygons hold at most 6 vertices; dtCreateNavMeshData refuses more.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Widened before multiplying, since the product of two ints could overflow. Checked before the
    // heightfield is created; 8000 by 5000 cells, or 1600 by 1000 units at the default size, just
    // fits.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxCells) {
        Log::Error("navigation mesh: {} by {} cells is too large; use a larger cell size", cfg.width, cfg.height);
        return nullptr;
    }

    rcContext ctx(false);
    std::vector<unsigned char> areas = WalkableAreas(geometry, cfg.walkableSlopeAngle);
    // Each Recast object is paired with its own free function, so every early return below
    // releases them all.
    std::unique_ptr<rcHeightfield, decltype(&rcFreeHeightField)> solid(rcAllocHeightfield(), rcFreeHeightField);
    std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> chf(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    std::unique_ptr<rcContourSet, decltype(&rcFreeContourSet)> contours(rcAllocContourSet(), rcFreeContourSet);
    std::unique_ptr<rcPolyMesh, decltype(&rcFreePolyMesh)> poly(rcAllocPolyMesh(), rcFreePolyMesh);
    std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Each stage needs the output of the one before, and && stops at the first failure. The
    // filters return nothing, so a lambda returning true fits them in; they must run before the
    // compact heightfield is made from solid.
    const bool built = rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) &&
                       rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb) &&
                       [&] {
                           rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
                           rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
                           rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
                           return true;
                       }() &&
                       rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
                       rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
                       rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
                       rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
                       rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly) &&
                       rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail);
    // All stages can succeed and still leave no polygons, for instance when erosion by the agent
    // radius removes every narrow surface.
    if (!built || poly->npolys == 0) {
        Log::Error("navigation mesh: the colliders give no walkable surface for this agent");
        return nullptr;
    }
    // Detour query filters skip polygons whose flags share no bit with the filter, so a polygon
    // left at 0 would never be found.
    for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::Error("navigation mesh: the polygon mesh could not be turned into navigation data");
        return nullptr;
    }
    // The block came from Detour's allocator and must go back through dtFree; FromBytes makes its
    // own.
    std::vector<unsigned char> bytes(data, data + size);
    dtFree(data);
    return FromBytes(std::move(bytes), s, geometry.Hash(s));
}

std::unique_ptr<NavMeshData> NavMeshData::FromBytes(std::vector<unsigned char> bytes, const NavMeshBuildSettings& s,
                                                    std::uint64_t geometryHash)
{
    // The data must at least hold the header that init reads, and Detour takes the size as an int.
    if (bytes.size() < sizeof(dtMeshHeader) || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Log::Error("navigation mesh: {} bytes are no navigation data", bytes.size());
        return nullptr;
    }
    const int size = static_cast<int>(bytes.size());
    // Allocated with dtAlloc because DT_TILE_FREE_DATA makes the mesh release it with dtFree. It
    // is filled before bytes is moved from.
    auto* data = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
    if (!data) return nullptr;
    std::copy(bytes.begin(), bytes.end(), data);
    std::unique_ptr<NavMeshData> result(new NavMeshData());
    result->settings_ = s;
    result->bytes_ = std::move(bytes);
    result->geometryHash_ = geometryHash;
    result->mesh_ = dtAllocNavMesh();
    if (dtStatusFailed(result->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        // A failed init has not taken the buffer over, so it is freed here. After success it
        // belongs to the mesh, and the query failure below leaves it to the destructor.
        dtFree(data);
        Log::Error("navigation mesh: the navigation data could not be loaded");
        return nullptr;
    }
    result->query_ = dtAllocNavMeshQuery();
    if (dtStatusFailed(result->query_->init(result->mesh_, kQueryNodes))) {
        Log::Error("navigation mesh: the query could not be set up");
        return nullptr;
    }
    return result;
}

} // namespace engine

/*
 * Owns the single current navigation mesh and answers position and path queries on it through
 * Detour. Build, LoadBaked and Clear replace or drop that mesh; Bake writes it out with the digest
 * of its geometry. With no mesh, the queries return false after resetting their output.
 */
#include "engine/nav/NavMesh.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshBakeFile.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavStats.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include <DetourNavMeshQuery.h>
#include <glm/geometric.hpp>

namespace engine {

namespace {

// Longest path, in polygons and in corners.
constexpr int kMaxPath = 256;

std::unique_ptr<NavMeshData>& Current()
{
    static std::unique_ptr<NavMeshData> data;
    return data;
}

// Detour's default filter accepts a polygon only if it has at least one flag set, so polygons
// without flags are never found.
const dtQueryFilter& Walkable()
{
    static const dtQueryFilter filter;
    return filter;
}

// The nearest polygon and point within a box of half size `reach` around a point.
dtPolyRef Nearest(const NavMeshData& data, glm::vec3 point, glm::vec3 reach, glm::vec3& onMesh)
{
    dtPolyRef ref = 0;
    float nearest[3];
    // Passing the address of x relies on glm::vec3 being three consecutive floats. When nothing is
    // found, ref stays 0 and onMesh is left untouched.
    data.query().findNearestPoly(&point.x, &reach.x, &Walkable(), &ref, nearest);
    if (ref) onMesh = glm::vec3(nearest[0], nearest[1], nearest[2]);
    return ref;
}

} // namespace

bool NavMesh::Build(const NavMeshBuildSettings& settings)
{
    // A failed build leaves no mesh at all, as the null result replaces the old one.
    Current() = NavMeshData::Build(NavGeometry::Collect(settings), settings);
    return Current() != nullptr;
}

bool NavMesh::LoadBaked(const std::string& contentPath, const NavMeshBuildSettings& settings)
{
    // Collected even when a baked file exists, because its digest decides whether the file fits
    // the scene; the fallback build reuses it.
    const NavGeometry geometry = NavGeometry::Collect(settings);
    std::string error;
    const std::optional<std::filesystem::path> file = Content::Resolve(contentPath, {""}, error);
    const std::uint64_t hash = geometry.Hash(settings);
    std::optional<std::vector<unsigned char>> bytes;
    if (file) bytes = NavMeshBakeFile::Read(*file, hash, error);
    // Both a failed read and bytes that yield no mesh end in null here, and so lead to the build
    // below.
    Current() = bytes ? NavMeshData::FromBytes(std::move(*bytes), settings, hash) : nullptr;
    if (Current()) return true;
    Log::Warning("navigation mesh: {}; building it instead (bake it again)", error.empty() ? "the baked data is broken" : error);
    Current() = NavMeshData::Build(geometry, settings);
    return Current() != nullptr;
}

bool NavMesh::Bake(const std::string& contentPath)
{
    std::string error;
    if (!Current()) error = "there is no mesh to bake";
    else if (Content::IsContentPath(contentPath, error)) {
        const std::filesystem::path file = Content::root() / contentPath;
        // The stored digest is the one the mesh was made with, not one of the scene as it is now.
        if (NavMeshBakeFile::Write(file, Current()->geometryHash(), Current()->bytes(), error)) {
            Log::Debug("navigation mesh: baked {} ({} bytes)", Content::DisplayName(file), Current()->bytes().size());
            return true;
        }
    }
    Log::Error("navigation mesh: {}", error);
    return false;
}

void NavMesh::Clear() { Current().reset(); }

bool NavMesh::hasData() { return Current() != nullptr; }

bool NavMesh::SamplePosition(glm::vec3 point, NavMeshHit& hit, float maxDistance)
{
    const NavStats::Timed timed(NavStats::Work::Sample);
    hit = NavMeshHit{};
    // Written as a negated comparison so that NaN is rejected along with negative distances.
    if (!Current() || !(maxDistance >= 0.0f)) return false;
    glm::vec3 onMesh;
    if (!Nearest(*Current(), point, glm::vec3(std::min(maxDistance, 1e5f)), onMesh)) return false;
    const float distance = glm::length(onMesh - point);
    // The search covers a box, whose corners lie beyond the radius: with a maximum of 2, a point
    // offset by (1.5, 1.5, 1.5) is inside the box but 2.6 away.
    if (distance > maxDistance) return false;
    hit = NavMeshHit{onMesh, distance, true};
    return true;
}

bool NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path)
{
    const NavStats::Timed timed(NavStats::Work::PathPlan);
    path = NavMeshPath{};
    if (!Current()) return false;
    const NavMeshData& data = *Current();
    const NavMeshBuildSettings& s = data.settings();
    // Start and goal may lie off the mesh by this much: a radius of 0.8 allows 1.6 sideways, and
    // small agents get at least 1.
    const glm::vec3 reach(std::max(s.agentRadius * 2.0f, 1.0f), std::max(s.agentHeight, 1.0f), std::max(s.agentRadius * 2.0f, 1.0f));
    glm::vec3 start, end;
    const dtPolyRef startRef = Nearest(data, from, reach, start);
    const dtPolyRef endRef = Nearest(data, to, reach, end);
    if (!startRef) return false;
    dtPolyRef polys[kMaxPath];
    int polyCount = 0;
    const glm::vec3 goal = endRef ? end : to;
    // Without a goal polygon the search ends in the start polygon, and the path leads to that
    // polygon's point closest to the goal.
    data.query().findPath(startRef, endRef ? endRef : startRef, &start.x, &goal.x, &Walkable(), polys, &polyCount, kMaxPath);
    if (polyCount == 0) return false;
    glm::vec3 last = goal;
    // When the polygons stop short of the goal, the end point is pulled onto the last one, so that
    // the corners stay on the mesh.
    if (polys[polyCount - 1] != endRef) data.query().closestPointOnPoly(polys[polyCount - 1], &goal.x, &last.x, nullptr);
    float corners[kMaxPath * 3];
    int cornerCount = 0;
    data.query().findStraightPath(&start.x, &last.x, polys, polyCount, corners, nullptr, nullptr, &cornerCount, kMaxPath);
    for (int i = 0; i < cornerCount; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    // endRef is 0 when the goal is off the mesh, which no path polygon equals, so that case is
    // Partial too.
    path.status = polys[polyCount - 1] == endRef ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return !path.corners.empty();
}

} // namespace engine

#pragma once
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

#include <string>

#include <glm/vec3.hpp>

namespace engine {

// The navigation mesh of the loaded scenes: built from the solid, static colliders (no rigidbody or
// a kinematic one) on chosen layers, or read from a content file it was baked into, then sampled and
// searched for paths. One mesh at a time.
class NavMesh {
public:
    // Builds the mesh from the colliders of the loaded scenes; false (with a log line) when nothing walkable was found.
    static bool Build(const NavMeshBuildSettings& settings = {});
    // Loads the mesh baked into a content file; when the file is missing or was baked from other
    // geometry (the colliders changed) the mesh is built instead, with a warning. False when neither gives a mesh.
    static bool LoadBaked(const std::string& contentPath, const NavMeshBuildSettings& settings = {});
    // Writes the mesh, as it was made (from the colliders there were then), to a content file for
    // LoadBaked; false (with an error line) without a mesh or when the file cannot be written.
    static bool Bake(const std::string& contentPath);
    // Forgets the mesh.
    static void Clear();
    // True when a mesh is built.
    static bool hasData();
    // The nearest point of the mesh within maxDistance of a point; false when there is none.
    static bool SamplePosition(glm::vec3 point, NavMeshHit& hit, float maxDistance);
    // A path from one point to another (both are first moved onto the mesh); false when no path starts.
    static bool CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path);
};

} // namespace engine

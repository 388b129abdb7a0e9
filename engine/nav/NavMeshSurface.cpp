/*
 * Ties the mesh held by NavMesh to the life of a component: enabling makes it, disabling clears
 * it. The component keeps only the settings and the file path, so changed values have no effect
 * until the next build, load or bake.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/content/TypeRegistry.h"
#include "engine/nav/NavMesh.h"

namespace engine {

void NavMeshSurface::Register()
{
    TypeRegistry::Record<NavMeshBuildSettings>("NavMeshBuildSettings")
        .Field("layerMask", &NavMeshBuildSettings::layerMask)
        .Field("agentRadius", &NavMeshBuildSettings::agentRadius)
        .Field("agentHeight", &NavMeshBuildSettings::agentHeight)
        .Field("agentClimb", &NavMeshBuildSettings::agentClimb)
        .Field("agentMaxSlope", &NavMeshBuildSettings::agentMaxSlope)
        .Field("cellSize", &NavMeshBuildSettings::cellSize)
        .Field("cellHeight", &NavMeshBuildSettings::cellHeight);
    TypeRegistry::Component<NavMeshSurface>("NavMeshSurface")
        .Field("settings", &NavMeshSurface::settings)
        .Field("bakedMesh", &NavMeshSurface::bakedMesh)
        .Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh)
        .Method("BakeNavMesh", &NavMeshSurface::BakeNavMesh);
}

void NavMeshSurface::BuildNavMesh() { NavMesh::Build(settings); }

void NavMeshSurface::BakeNavMesh() { NavMesh::Bake(bakedMesh); }

void NavMeshSurface::OnEnable()
{
    // The settings go along with the path because LoadBaked builds from them when the file cannot
    // be used.
    if (bakedMesh.empty()) BuildNavMesh();
    else NavMesh::LoadBaked(bakedMesh, settings);
}

// NavMesh holds one mesh at a time, so this clears the current one whichever surface made it.
void NavMeshSurface::OnDisable() { NavMesh::Clear(); }

} // namespace engine

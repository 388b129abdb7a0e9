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
        .Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}

void NavMeshSurface::BuildNavMesh() { NavMesh::Build(settings); }

void NavMeshSurface::OnDisable() { NavMesh::Clear(); }

} // namespace engine

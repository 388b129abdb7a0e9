#pragma once
#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

// Builds the navigation mesh when its object becomes active (so a scene that carries one has a mesh
// once it is loaded) and clears it when switched off.
class NavMeshSurface final : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Rebuilds the mesh from the current colliders.
    void BuildNavMesh();
    // The build settings.
    NavMeshBuildSettings settings;

private:
    void OnEnable() override { BuildNavMesh(); }
    void OnDisable() override;
};

} // namespace engine

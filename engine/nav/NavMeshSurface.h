#pragma once
#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshBuildSettings.h"

#include <string>

namespace engine {

// Makes the navigation mesh when its object becomes active (so a scene that carries one has a mesh
// once it is loaded): loaded from its baked file when it has one, else built; cleared when switched off.
class NavMeshSurface final : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Rebuilds the mesh from the current colliders.
    void BuildNavMesh();
    // Writes the mesh made when the object became active to the baked file; run by the bake tool.
    void BakeNavMesh();
    // The build settings.
    NavMeshBuildSettings settings;
    // Content path of the baked mesh ("Scenes/City.navmesh"); empty builds at every load.
    std::string bakedMesh;

private:
    // Runs when the object becomes active: loads or builds the mesh.
    void OnEnable() override;
    // Runs when the object is switched off: forgets the mesh.
    void OnDisable() override;
};

} // namespace engine

/*
 * Registers the target record whose fields MaterialRandomizer reads when it puts its material into
 * slots; the record itself holds data and no behaviour.
 */
#include "game/items/randomizers/MeshRandomizer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"

void MeshRandomizer::Register()
{
    engine::TypeRegistry::Record<MeshRandomizer>("MeshRandomizer")
        .Field("mesh", &MeshRandomizer::mesh)
        .Field("skinnedMesh", &MeshRandomizer::skinnedMesh)
        .Field("skinnedMeshLODLevel1", &MeshRandomizer::skinnedMeshLODLevel1)
        .Field("materialIndex", &MeshRandomizer::materialIndex);
}

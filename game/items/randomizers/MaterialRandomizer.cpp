/*
 * Draws one shared material and assigns it straight into the material lists of the target
 * renderers. The draw happens once per call, so all targets get the same material, and chosen
 * keeps hold of it.
 */
#include "game/items/randomizers/MaterialRandomizer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// Slot numbers outside the renderer's list are skipped, so the list never grows: with 2 materials,
// slots {0, 2} change only slot 0.
void PutMaterial(engine::MeshRenderer& renderer, const std::vector<int>& slots, const std::shared_ptr<engine::Material>& material)
{
    for (int slot : slots)
        if (slot >= 0 && static_cast<std::size_t>(slot) < renderer.materials.size())
            renderer.materials[static_cast<std::size_t>(slot)] = material;
}

} // namespace

void MaterialRandomizer::Register()
{
    engine::TypeRegistry::Component<MaterialRandomizer>("MaterialRandomizer")
        .Field("meshes", &MaterialRandomizer::meshes)
        .Field("randomMaterials", &MaterialRandomizer::randomMaterials)
        .Method("RandomizeMaterial", &MaterialRandomizer::RandomizeMaterial);
}

void MaterialRandomizer::RandomizeMaterial()
{
    if (randomMaterials.empty()) return;
    chosen = randomMaterials[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(randomMaterials.size())))];
    for (const MeshRandomizer& target : meshes) {
        // A target with mesh set ignores its skinned renderers; the first detail level is reached
        // only through skinnedMesh, so both levels match.
        if (target.mesh) {
            PutMaterial(*target.mesh, target.materialIndex, chosen);
        } else if (target.skinnedMesh) {
            PutMaterial(*target.skinnedMesh, target.materialIndex, chosen);
            if (target.skinnedMeshLODLevel1) PutMaterial(*target.skinnedMeshLODLevel1, target.materialIndex, chosen);
        }
    }
}

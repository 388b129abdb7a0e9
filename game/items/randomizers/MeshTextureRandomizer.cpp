/*
 * Draws one texture path and sets it on each listed slot through PropertyBlockPainter, so all
 * slots of the renderer share the same picture.
 */
#include "game/items/randomizers/MeshTextureRandomizer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/items/paint/PropertyBlockPainter.h"

void MeshTextureRandomizer::Register()
{
    engine::TypeRegistry::Component<MeshTextureRandomizer>("MeshTextureRandomizer")
        .Field("textures", &MeshTextureRandomizer::textures)
        .Field("mesh", &MeshTextureRandomizer::mesh)
        .Field("skinnedMesh", &MeshTextureRandomizer::skinnedMesh)
        .Field("materialIndex", &MeshTextureRandomizer::materialIndex);
}

void MeshTextureRandomizer::RandomizeTexture()
{
    // Must precede the draw: an empty list has no index to pick, and the renderer then keeps its
    // present texture.
    if (textures.empty()) return;
    const std::string& texture = textures[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(textures.size())))];
    engine::MeshRenderer* target = PropertyBlockPainter::Choose(mesh.get(), skinnedMesh.get());
    if (!target) return;
    for (int slot : materialIndex) PropertyBlockPainter::SetTexture(*target, slot, texture);
}

/*
 * Settles one colour, then paints it on the listed slots through PropertyBlockPainter. The colour
 * stays in colorToApply_, where MeshColorFollower reads it through ColorToApply, so it has to be
 * settled before the follower's delayed copy.
 */
#include "game/items/randomizers/MeshColorRandomizer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/items/paint/PropertyBlockPainter.h"

void MeshColorRandomizer::Register()
{
    engine::TypeRegistry::Enum<ColorKind>({{"Skin", 0}, {"Hair", 1}, {"Custom", 2}});
    engine::TypeRegistry::Component<MeshColorRandomizer>("MeshColorRandomizer")
        .Field("type", &MeshColorRandomizer::type)
        .Field("customColors", &MeshColorRandomizer::customColors)
        .Field("mesh", &MeshColorRandomizer::mesh)
        .Field("skinnedMesh", &MeshColorRandomizer::skinnedMesh)
        .Field("skinnedMeshLODLevel1", &MeshColorRandomizer::skinnedMeshLODLevel1)
        .Field("materialIndex", &MeshColorRandomizer::materialIndex)
        .Field("colorToApply", &MeshColorRandomizer::colorToApply_)
        .Method("SetColor", &MeshColorRandomizer::SetColor);
}

void MeshColorRandomizer::SetColor()
{
    // Skin, Hair and a Custom type with no colours skip the draw and keep the present colour,
    // white unless set. Calling again with Custom draws afresh and may repeat the same colour.
    if (type == ColorKind::Custom && !customColors.empty())
        colorToApply_ = customColors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(customColors.size())))];
    if (mesh) {
        PropertyBlockPainter::SetColor(*mesh, materialIndex, colorToApply_);
    } else if (skinnedMesh) {
        PropertyBlockPainter::SetColor(*skinnedMesh, materialIndex, colorToApply_);
        if (skinnedMeshLODLevel1) PropertyBlockPainter::SetColor(*skinnedMeshLODLevel1, materialIndex, colorToApply_);
    }
}

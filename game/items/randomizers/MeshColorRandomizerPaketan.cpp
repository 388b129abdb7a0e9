/*
 * Draws one colour set and paints its colours slot by slot, so a single draw takes all its colours
 * from one set.
 */
#include "game/items/randomizers/MeshColorRandomizerPaketan.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/items/paint/PropertyBlockPainter.h"

void MeshColorRandomizerPaketan::Register()
{
    engine::TypeRegistry::Record<ColorPaket>("MeshColorRandomizerPaketan::ColorPaket").Field("colors", &ColorPaket::colors);
    engine::TypeRegistry::Component<MeshColorRandomizerPaketan>("MeshColorRandomizerPaketan")
        .Field("mesh", &MeshColorRandomizerPaketan::mesh)
        .Field("skinnedMesh", &MeshColorRandomizerPaketan::skinnedMesh)
        .Field("materialIndex", &MeshColorRandomizerPaketan::materialIndex)
        .Field("paketColors", &MeshColorRandomizerPaketan::paketColors);
}

void MeshColorRandomizerPaketan::RandomizeColors()
{
    if (paketColors.empty()) return;
    // The set is copied before the renderer is looked up, so chosenColors holds the draw even when
    // there is nothing to paint.
    chosenColors = paketColors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(paketColors.size())))].colors;
    engine::MeshRenderer* target = PropertyBlockPainter::Choose(mesh.get(), skinnedMesh.get());
    if (!target) return;
    // Entries pair up by position, not by slot number: slots {2, 0} with colours {red, blue,
    // green} paint slot 2 red and slot 0 blue, and green goes unused.
    for (std::size_t i = 0; i < materialIndex.size() && i < chosenColors.size(); ++i)
        PropertyBlockPainter::SetColor(*target, materialIndex[i], chosenColors[i]);
}

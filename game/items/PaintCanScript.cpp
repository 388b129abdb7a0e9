/*
 * Takes an item's property text as a paint ID and colours the can's mesh to match.
 */
#include "game/items/PaintCanScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/PaintColorManager.h"
#include "game/items/PropertyBlockPainter.h"

void PaintCanScript::Register()
{
    engine::TypeRegistry::Component<PaintCanScript>("PaintCanScript")
        .Field("paintID", &PaintCanScript::paintID)
        .Field("mesh", &PaintCanScript::mesh)
        .Field("matIdx", &PaintCanScript::matIdx)
        .Method("SetItemProperties", &PaintCanScript::SetItemProperties);
}

void PaintCanScript::SetItemProperties(const std::string& properties)
{
    if (properties.empty()) return;
    // The ID is stored before the look-up, so it stays set even when no paint matches and the mesh
    // keeps its look.
    paintID = properties;
    const PaintTextureColor* paint = PaintColorManager::Find(paintID);
    if (paint && mesh) PropertyBlockPainter::Paint(*mesh, matIdx, *paint);
}

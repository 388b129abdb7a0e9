/*
 * Turns an item's property text into a paint ID and shows that paint on the can's material slot.
 */
#include "game/items/paint/PaintCanScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/paint/PaintColorManager.h"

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
    // Stored before the lookup, so GetItemProperties returns the ID even when the table lacks it.
    paintID = properties;
    PaintColorManager::PaintRenderer(mesh.get(), matIdx, paintID);
}

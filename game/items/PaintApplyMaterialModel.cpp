/*
 * Paints one material slot of a mesh once at start, using the paint that paintID names.
 */
#include "game/items/PaintApplyMaterialModel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/PaintColorManager.h"
#include "game/items/PropertyBlockPainter.h"

void PaintApplyMaterialModel::Register()
{
    engine::TypeRegistry::Component<PaintApplyMaterialModel>("PaintApplyMaterialModel")
        .Field("paintID", &PaintApplyMaterialModel::paintID)
        .Field("mesh", &PaintApplyMaterialModel::mesh)
        .Field("matIdx", &PaintApplyMaterialModel::matIdx);
}

void PaintApplyMaterialModel::OnStart()
{
    if (paintID.empty()) return;
    const PaintTextureColor* paint = PaintColorManager::Find(paintID);
    // An unknown paint ID or an unset mesh leaves the material as it was, with no message.
    if (paint && mesh) PropertyBlockPainter::Paint(*mesh, matIdx, *paint);
}

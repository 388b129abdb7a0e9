/*
 * Paints one material slot of a display model at scene start, using the scene's paint table.
 */
#include "game/items/paint/PaintApplyMaterialModel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/paint/PaintColorManager.h"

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
    // A null mesh, a missing table or an unknown ID leaves the model as it was.
    PaintColorManager::PaintRenderer(mesh.get(), matIdx, paintID);
}

/*
 * Holds the paint of one surface and shows it on a material slot. A paint can reaches it through
 * ApplyPaintFrom and a loaded save through ApplyPaint, so both store and draw the paint in the
 * same way.
 */
#include "game/items/paint/PaintableSurfaceScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/audio/AudioManager.h"
#include "game/items/paint/PaintCanScript.h"
#include "game/items/paint/PaintColorManager.h"

void PaintableSurfaceScript::Register()
{
    engine::TypeRegistry::Component<PaintableSurfaceScript>("PaintableSurfaceScript")
        .Field("surfaceID", &PaintableSurfaceScript::surfaceID)
        .Field("appliedPaintID", &PaintableSurfaceScript::appliedPaintID)
        .Field("mesh", &PaintableSurfaceScript::mesh)
        .Field("matIdx", &PaintableSurfaceScript::matIdx)
        .Method("ApplyPaint", &PaintableSurfaceScript::ApplyPaint)
        .Method("ApplyPaintFrom", &PaintableSurfaceScript::ApplyPaintFrom);
}

void PaintableSurfaceScript::ApplyPaint(const std::string& paintID)
{
    // Loading passes an empty ID for a surface without a record, so the present paint has to
    // survive it.
    if (paintID.empty()) return;
    // An ID missing from the table is kept, so it is saved again as it was.
    appliedPaintID = paintID;
    PaintColorManager::PaintRenderer(mesh.get(), matIdx, paintID);
}

void PaintableSurfaceScript::ApplyPaintFrom(engine::GameObject* object)
{
    // A null object and an object without a paint can both end here as null, before the sound
    // plays.
    auto* can = object ? object->GetComponent<PaintCanScript>() : nullptr;
    if (!can) return;
    // The sound is optional; without an audio manager the surface is still painted.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("applyPaint");
    ApplyPaint(can->paintID);
}

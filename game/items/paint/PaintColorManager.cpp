/*
 * Looks up paints by ID in the scene's table and applies them to renderers through
 * PropertyBlockPainter.
 */
#include "game/items/paint/PaintColorManager.h"

#include "engine/content/TypeRegistry.h"
#include "game/items/paint/PropertyBlockPainter.h"

void PaintColorManager::Register()
{
    auto type = engine::TypeRegistry::Component<PaintColorManager>("PaintColorManager");
    SingletonSceneSpecific<PaintColorManager>::Describe(type);
    type.Field("paintColors", &PaintColorManager::paintColors);
}

const PaintTextureColor* PaintColorManager::GetPaint(const std::string& paintID) const
{
    // With duplicate IDs the earlier entry wins. The returned pointer refers into paintColors, so
    // it must not be kept across a change of that list.
    for (const PaintTextureColor& paint : paintColors)
        if (paint.paintID == paintID) return &paint;
    return nullptr;
}

const PaintTextureColor* PaintColorManager::Find(const std::string& paintID)
{
    PaintColorManager* table = Instance();
    return table ? table->GetPaint(paintID) : nullptr;
}

bool PaintColorManager::PaintRenderer(engine::MeshRenderer* renderer, int slot, const std::string& paintID)
{
    // A null renderer skips the lookup and ends in the same false as an unknown paint.
    const PaintTextureColor* paint = renderer ? Find(paintID) : nullptr;
    if (!paint) return false;
    PropertyBlockPainter::Paint(*renderer, slot, *paint);
    return true;
}

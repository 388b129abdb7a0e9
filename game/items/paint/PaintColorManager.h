#pragma once
#include "game/core/SingletonSceneSpecific.h"
#include "game/items/paint/PaintTextureColor.h"

#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}

// The paint table: every paint ID with its texture and colour.
class PaintColorManager : public SingletonSceneSpecific<PaintColorManager> {
public:
    // The paints.
    std::vector<PaintTextureColor> paintColors;

    // The first paint with the ID, or null.
    const PaintTextureColor* GetPaint(const std::string& paintID) const;
    // The paint of the ID in the scene's table, or null (also without a table).
    static const PaintTextureColor* Find(const std::string& paintID);

    // Paints the renderer's slot with the table's paint of the ID; false (nothing changed) without the renderer or the paint.
    static bool PaintRenderer(engine::MeshRenderer* renderer, int slot, const std::string& paintID);

    // Adds the type to the content registry.
    static void Register();
};

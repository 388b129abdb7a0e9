/*
 * Registers the fields of a paint record under the names that content uses for them.
 */
#include "game/items/paint/PaintTextureColor.h"

#include "engine/content/TypeRegistry.h"

void PaintTextureColor::Register()
{
    engine::TypeRegistry::Record<PaintTextureColor>("PaintTextureColor")
        .Field("paintID", &PaintTextureColor::paintID)
        .Field("texture", &PaintTextureColor::texture)
        .Field("color", &PaintTextureColor::color);
}

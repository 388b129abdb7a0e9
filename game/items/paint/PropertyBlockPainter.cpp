/*
 * Changes a material slot's look through its property block. Each write reads the slot's block,
 * sets the colour or texture in it and puts the block back.
 */
#include "game/items/paint/PropertyBlockPainter.h"

#include "engine/render/MeshRenderer.h"
#include "game/items/paint/PaintTextureColor.h"

void PropertyBlockPainter::SetColor(engine::MeshRenderer& renderer, int slot, glm::vec4 color)
{
    engine::MaterialPropertyBlock block;
    // Starting from the slot's present block keeps its other properties, such as a texture set
    // earlier, when the block is written back.
    renderer.GetPropertyBlock(block, slot);
    block.SetColor(kColor, color);
    renderer.SetPropertyBlock(block, slot);
}

void PropertyBlockPainter::SetColor(engine::MeshRenderer& renderer, const std::vector<int>& slots, glm::vec4 color)
{
    for (int slot : slots) SetColor(renderer, slot, color);
}

void PropertyBlockPainter::SetTexture(engine::MeshRenderer& renderer, int slot, const std::string& texture)
{
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block, slot);
    block.SetTexture(kTexture, texture);
    renderer.SetPropertyBlock(block, slot);
}

void PropertyBlockPainter::Paint(engine::MeshRenderer& renderer, int slot, const PaintTextureColor& paint)
{
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block, slot);
    // Texture and colour go into the same block, so one write applies both; a paint without a
    // texture leaves that property untouched.
    if (!paint.texture.empty()) block.SetTexture(kTexture, paint.texture);
    block.SetColor(kColor, paint.color);
    renderer.SetPropertyBlock(block, slot);
}

#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class MeshRenderer;
}
struct PaintTextureColor;

// Writes colours and textures into one material slot's property block of a renderer; shared materials stay unchanged.
class PropertyBlockPainter {
public:
    // Colour property of the shaders.
    static constexpr const char* kColor = "_BaseColor";
    // Texture property of the shaders.
    static constexpr const char* kTexture = "_BaseMap";

    // Sets the slot's colour.
    static void SetColor(engine::MeshRenderer& renderer, int slot, glm::vec4 color);
    // Sets the colour of each listed slot.
    static void SetColor(engine::MeshRenderer& renderer, const std::vector<int>& slots, glm::vec4 color);
    // Sets the slot's texture.
    static void SetTexture(engine::MeshRenderer& renderer, int slot, const std::string& texture);
    // The mesh renderer when set, else the skinned one (either may be null).
    static engine::MeshRenderer* Choose(engine::MeshRenderer* mesh, engine::MeshRenderer* skinned) { return mesh ? mesh : skinned; }
    // Sets the paint's texture (when it has one) and its colour on the slot.
    static void Paint(engine::MeshRenderer& renderer, int slot, const PaintTextureColor& paint);
};

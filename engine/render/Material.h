#pragma once
#include "engine/content/DataAsset.h"

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A surface look: base colour, main texture, emission and whether it is see-through.
class Material : public DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();
    // Name of the main texture, as the game tells surfaces apart ("" for none).
    std::string mainTexture;
    // Content path of the PNG image drawn on the surface, without extension ("" for none).
    std::string baseMap;
    // Base colour (r, g, b, a in 0..1), multiplied with the texture.
    glm::vec4 color{1.0f};
    // Light the surface gives off by itself (linear colour; black for none).
    glm::vec3 emission{0.0f};
    // True when the colour's alpha blends the surface over what lies behind it.
    bool transparent = false;
};

} // namespace engine

#pragma once
#include <string>

#include <glm/vec4.hpp>

// One paint of the paint table: its ID, an optional texture and a colour.
struct PaintTextureColor {
    // The paint's ID (a paint can's property text).
    std::string paintID;
    // Content path of the texture; empty keeps the surface's texture.
    std::string texture;
    // The colour.
    glm::vec4 color{1.0f};

    // Adds the record type to the content registry.
    static void Register();
};

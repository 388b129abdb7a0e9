#pragma once
#include "engine/core/Behaviour.h"

#include <glm/vec4.hpp>

namespace engine {

// On a camera: how the outlined objects it sees are drawn.
class OutlineEffect : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The first line colour, used for every outline.
    glm::vec4 lineColor0{1.0f, 0.0f, 0.0f, 1.0f};
    // Width of the line in world units.
    float lineThickness = 0.03f;
};

} // namespace engine

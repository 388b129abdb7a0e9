/*
 * Turns a binding into a 2-D value by reading control paths through InputSystem, either straight
 * from one path or composed from button strengths.
 */
#include "engine/input/InputBinding.h"

#include "engine/content/TypeRegistry.h"
#include "engine/input/InputSystem.h"

#include <glm/geometric.hpp>

namespace engine {

namespace {
float Button(const std::string& path) { return path.empty() ? 0.0f : glm::length(InputSystem::ReadControl(path)); }
} // namespace

glm::vec2 InputBinding::Read() const
{
    // A plain path wins over any composite buttons, and its value is returned unclamped.
    if (!path.empty()) return InputSystem::ReadControl(path);
    glm::vec2 v(Button(right) - Button(left), Button(up) - Button(down));
    // The axis pair counts only when the four directions give exactly zero.
    if (v == glm::vec2(0.0f)) v.x = Button(positive) - Button(negative);
    // Right and up together give (1, 1), length 1.41, scaled to about (0.71, 0.71).
    float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

void InputBinding::Register()
{
    TypeRegistry::Record<InputBinding>("InputBinding")
        .Field("path", &InputBinding::path)
        .Field("up", &InputBinding::up)
        .Field("down", &InputBinding::down)
        .Field("left", &InputBinding::left)
        .Field("right", &InputBinding::right)
        .Field("negative", &InputBinding::negative)
        .Field("positive", &InputBinding::positive);
}

} // namespace engine

/*
 * Converts pointer drags into stick values relative to the press position, which OnPointerDown
 * must record before OnDrag.
 */
#include "engine/input/OnScreenStick.h"

#include "engine/content/TypeRegistry.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {

void OnScreenStick::OnPointerDown(glm::vec2 position)
{
    origin_ = position;
    SendValue(glm::vec2(0.0f));
}

void OnScreenStick::OnDrag(glm::vec2 position)
{
    // With range 50, a drag of (30, 0) gives (0.6, 0) and (100, 0) is cut to (1, 0). The floor
    // avoids dividing by zero.
    glm::vec2 v = (position - origin_) / std::max(movementRange, 1e-3f);
    float length = glm::length(v);
    SendValue(length > 1.0f ? v / length : v);
}

void OnScreenStick::Register()
{
    TypeRegistry::Component<OnScreenStick>("OnScreenStick")
        .Field("controlPath", &OnScreenStick::controlPath)
        .Field("movementRange", &OnScreenStick::movementRange)
        .Method("OnPointerUp", &OnScreenStick::OnPointerUp);
}

} // namespace engine

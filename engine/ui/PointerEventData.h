#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerButton.h"

#include <glm/vec2.hpp>

namespace engine {

// What a pointer handler is told: which pointer, where, and the objects that took the press and the drag.
struct PointerEventData {
    // Mouse: -1 left, -2 right, -3 middle; touches: the finger id (0 and up).
    int pointerId = -1;
    // The button (Left for touches).
    PointerButton button = PointerButton::Left;
    // Screen position in pixels.
    glm::vec2 position{0.0f};
    // Movement since the last event of this pointer.
    glm::vec2 delta{0.0f};
    // Where the press began.
    glm::vec2 pressPosition{0.0f};
    // The top-most object under the pointer when the press began.
    Ref<GameObject> pressRaycast;
    // The object that received the press (a down or click handler), or none.
    Ref<GameObject> pointerPress;
    // The object that receives the drag, or none.
    Ref<GameObject> pointerDrag;
    // True once the pointer moved past the drag threshold while pressed.
    bool dragging = false;
};

} // namespace engine

#pragma once
#include "engine/input/OnScreenControl.h"

namespace engine {

// An on-screen stick: the drag from where the pointer went down, divided by the movement range
// and kept within length 1.
class OnScreenStick : public OnScreenControl {
public:
    // Adds the type to the content registry.
    static void Register();
    // Drag distance (screen units) that gives full deflection.
    float movementRange = 50.0f;

    // A pointer went down at a screen position.
    void OnPointerDown(glm::vec2 position);
    // The pointer moved to a screen position.
    void OnDrag(glm::vec2 position);
    // The pointer let go: the stick returns to the centre.
    void OnPointerUp() { SendValue(glm::vec2(0.0f)); }

private:
    glm::vec2 origin_{0.0f};
};

} // namespace engine

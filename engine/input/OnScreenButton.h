#pragma once
#include "engine/input/OnScreenControl.h"

namespace engine {

// An on-screen button: down while a pointer presses it.
class OnScreenButton : public OnScreenControl {
public:
    // Adds the type to the content registry.
    static void Register();
    // A pointer went down on the button.
    void OnPointerDown() { SendValue({1.0f, 0.0f}); }
    // The pointer let go.
    void OnPointerUp() { SendValue(glm::vec2(0.0f)); }
};

} // namespace engine

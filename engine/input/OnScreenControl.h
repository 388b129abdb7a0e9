#pragma once
#include "engine/core/Behaviour.h"

#include <string>

#include <glm/vec2.hpp>

namespace engine {

// Base of the on-screen sticks and buttons: writes a value into a control of the on-screen
// device ("<OnScreen>/name"), so actions bound to that path see it as device input.
class OnScreenControl : public Behaviour {
public:
    // The control written, as a path on the on-screen device, e.g. "<OnScreen>/leftStick".
    std::string controlPath;

protected:
    // Writes the control's value (nothing, with a warning, for a path of another device).
    void SendValue(glm::vec2 value);
    // Lets the control go when the control is switched off.
    void OnDisable() override { SendValue(glm::vec2(0.0f)); }
};

} // namespace engine

#pragma once
#include <string>

#include <glm/vec2.hpp>

namespace engine {

// One binding of an action: a control path ("<Gamepad>/leftStick"), or a composite of buttons:
// up/down/left/right give a 2-D vector, negative/positive an axis in x.
class InputBinding {
public:
    // Adds the type to the content registry.
    static void Register();
    // The control path of a plain binding.
    std::string path;
    // The buttons of a 2-D composite.
    std::string up, down, left, right;
    // The buttons of a 1-D axis composite.
    std::string negative, positive;

    // The binding's value this frame (a composite's diagonal is kept within length 1).
    glm::vec2 Read() const;
};

} // namespace engine

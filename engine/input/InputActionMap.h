#pragma once
#include "engine/input/InputAction.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A named group of actions (one per control scheme or game mode).
class InputActionMap {
public:
    // Adds the type to the content registry.
    static void Register();
    // The map's name.
    std::string name;
    // Its actions.
    std::vector<InputAction> actions;

    // The action of this name, or null.
    InputAction* FindAction(std::string_view actionName);
};

} // namespace engine

#pragma once
#include "engine/ui/Rect.h"

#include <string>

namespace engine {

// One visible UI element as the inspector lists it.
struct UiElementInfo {
    // Path of names from the scene root ("Canvas/Panel/Ok").
    std::string path;
    // The element's main UI type ("Button", "Label", ...).
    std::string type;
    // What the player reads on it: a label's text, a button's label, "on"/"off", a slider's value, a dropdown's choice.
    std::string text;
    // For controls: whether the player can use it now.
    bool interactable = false;
    // The bounds of its rect on the screen, in pixels from the lower left.
    Rect screenRect;
};

} // namespace engine

#pragma once
#include "engine/ui/Sprite.h"

#include <string>

namespace engine {

// One entry of a dropdown: its text and an optional image.
struct DropdownOption {
    // The text shown.
    std::string text;
    // The image shown, or none.
    Sprite image;
};

} // namespace engine

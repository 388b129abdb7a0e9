#pragma once
#include <string_view>

#include <SDL.h>

namespace engine {

// The control names of SDL keys and controller parts in control paths ("<Keyboard>/leftShift",
// "<Gamepad>/buttonSouth"). Private to the platform module.
class SdlControlNames {
public:
    // The keyboard control of a key, or empty for a key no binding can name.
    static std::string_view Key(SDL_Scancode scancode);
    // The gamepad control of a controller button, or empty.
    static std::string_view Button(SDL_GameControllerButton button);
};

} // namespace engine

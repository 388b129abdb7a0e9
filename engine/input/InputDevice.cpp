/*
 * Maps each device kind to the layout text that InputSystem::ReadControl compares exactly, so a
 * changed spelling here breaks existing control paths.
 */
#include "engine/input/InputDevice.h"

namespace engine {

std::string_view InputDevice::LayoutName(Kind kind)
{
    switch (kind) {
    case Kind::Keyboard: return "Keyboard";
    case Kind::Mouse: return "Mouse";
    case Kind::Gamepad: return "Gamepad";
    case Kind::Touchscreen: return "Touchscreen";
    case Kind::OnScreen: return "OnScreen";
    case Kind::Scripted: return "Scripted";
    }
    return "";
}

} // namespace engine

#pragma once
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

// A source of input read by control path ("<Keyboard>/space"): a window front end, the on-screen
// controls or a script. Buttons read as (0 or 1, 0), sticks and deltas as 2-D vectors.
class InputDevice {
public:
    // What kind of device this is; the layout name in control paths follows from it.
    enum class Kind { Keyboard, Mouse, Gamepad, Touchscreen, OnScreen, Scripted };

    virtual ~InputDevice() = default;
    // The device's kind.
    virtual Kind kind() const = 0;
    // The value of one of the device's controls (the part of the path after the layout) this
    // frame, or the frame before when previous is set; nullopt when the device has no such control.
    virtual std::optional<glm::vec2> ReadControl(std::string_view control, bool previous = false) const = 0;
    // The value the device gives a named action directly, bypassing bindings; nullopt for none.
    virtual std::optional<glm::vec2> ReadAction(std::string_view) const { return std::nullopt; }
    // Latches the device's state for a new frame; runs once per frame before actions update.
    virtual void Update() {}

    // The layout name of a kind as written in control paths ("Keyboard", "Gamepad", ...).
    static std::string_view LayoutName(Kind kind);
};

} // namespace engine

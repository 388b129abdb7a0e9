#pragma once
#include "engine/input/InputBinding.h"

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// A named action read from its bindings once per frame (before the frame's physics steps).
// Copies carry the configuration only; a copy starts disabled.
class InputAction {
public:
    // Adds the type to the content registry.
    static void Register();
    // How the action turns control values into its state.
    enum class Type { Button = 0, Value = 1, PassThrough = 2 };

    // The action's name.
    std::string name;
    // Button: held from the press point (0.5) up; Value: the strongest binding; PassThrough: every change.
    Type type = Type::Button;
    // Where the action's value comes from.
    std::vector<InputBinding> bindings;

    InputAction() = default;
    InputAction(const InputAction& other) : name(other.name), type(other.type), bindings(other.bindings) {}
    InputAction& operator=(const InputAction& other);
    ~InputAction() { Disable(); }

    // Starts updating the action each frame.
    void Enable();
    // Stops updating it and clears its state.
    void Disable();
    // True while the action is updated.
    bool enabled() const { return enabled_; }
    // The value this frame (a button reads (0..1, 0)).
    glm::vec2 ReadValue() const { return value_; }
    // The x part of the value (for axes and buttons).
    float ReadAxis() const { return value_.x; }
    // True while the action is held (actuated).
    bool IsPressed() const { return held_; }
    // True in the frame the action went down.
    bool WasPressedThisFrame() const;
    // True in the frame the action went up.
    bool WasReleasedThisFrame() const;
    // True in the frame the action performed: a button's press, a value's change to non-zero, any pass-through change.
    bool WasPerformedThisFrame() const;
    // Clears the state; the action stays quiet until its controls are let go and actuated again.
    void Reset();
    // Reads the bindings and moves the state on to this frame (run by the input system).
    void Update();

private:
    bool enabled_ = false;
    bool held_ = false;
    bool suppressed_ = false;
    glm::vec2 value_{0.0f};
    std::int64_t pressedFrame_ = -1;
    std::int64_t releasedFrame_ = -1;
    std::int64_t performedFrame_ = -1;
};

} // namespace engine

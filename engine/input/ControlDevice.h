#pragma once
#include "engine/input/InputDevice.h"

#include <map>
#include <set>
#include <string>

namespace engine {

// A device whose controls are written by whoever owns it (a window front end, the on-screen
// controls). Writes take effect at the next frame's input update; each write is a device event.
class ControlDevice : public InputDevice {
public:
    // Makes a device of the given kind with no controls set.
    explicit ControlDevice(Kind kind) : kind_(kind) {}

    Kind kind() const override { return kind_; }
    std::optional<glm::vec2> ReadControl(std::string_view control, bool previous = false) const override;
    void Update() override;

    // Sets a control's value (a stick, a delta, an axis in x).
    void SetControl(const std::string& control, glm::vec2 value);
    // Sets a button control down (1) or up (0); a button pressed and let go between two frames reads
    // down for the next frame and up for the one after.
    void SetButton(const std::string& control, bool down);

private:
    Kind kind_;
    std::map<std::string, glm::vec2, std::less<>> pending_;
    std::map<std::string, glm::vec2, std::less<>> current_;
    std::map<std::string, glm::vec2, std::less<>> previous_;
    // Buttons pressed since the last update.
    std::set<std::string, std::less<>> pressed_;
    // Buttons shown down this frame for a press already let go.
    std::set<std::string, std::less<>> tapped_;
};

} // namespace engine

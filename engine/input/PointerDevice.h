#pragma once
#include "engine/input/ControlDevice.h"

#include <map>
#include <string>

namespace engine {

// A mouse or a touchscreen: buttons and positions as a ControlDevice, plus delta controls
// ("delta", "scroll") that add up the motion reported between two frames and read as zero in a
// frame without motion.
class PointerDevice : public ControlDevice {
public:
    // Makes a device of the given kind (Mouse or Touchscreen).
    explicit PointerDevice(Kind kind) : ControlDevice(kind) {}

    std::optional<glm::vec2> ReadControl(std::string_view control, bool previous = false) const override;
    void Update() override;

    // Adds motion to a delta control for the next frame.
    void AddDelta(const std::string& control, glm::vec2 delta);

private:
    std::map<std::string, glm::vec2, std::less<>> pendingDeltas_;
    std::map<std::string, glm::vec2, std::less<>> deltas_;
    std::map<std::string, glm::vec2, std::less<>> previousDeltas_;
};

} // namespace engine

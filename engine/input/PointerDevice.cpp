/*
 * Collects motion in a pending map that Update moves into the current frame, while the last
 * frame's values stay readable; other controls fall through to ControlDevice.
 */
#include "engine/input/PointerDevice.h"

#include "engine/input/InputSystem.h"

namespace engine {

std::optional<glm::vec2> PointerDevice::ReadControl(std::string_view control, bool previous) const
{
    const auto& values = previous ? previousDeltas_ : deltas_;
    if (auto it = values.find(control); it != values.end()) return it->second;
    // A delta control once moved stays known and reads zero while still.
    if (deltas_.contains(control) || previousDeltas_.contains(control) || pendingDeltas_.contains(control)) return glm::vec2(0.0f);
    return ControlDevice::ReadControl(control, previous);
}

void PointerDevice::Update()
{
    ControlDevice::Update();
    // Copy before zeroing, or the previous frame's motion is lost. Keys stay in the map: motions
    // of 3 and 2 read as 5 for one frame, then 0.
    previousDeltas_ = deltas_;
    for (auto& [control, value] : deltas_) value = glm::vec2(0.0f);
    for (auto& [control, value] : pendingDeltas_) deltas_[control] = value;
    pendingDeltas_.clear();
}

void PointerDevice::AddDelta(const std::string& control, glm::vec2 delta)
{
    pendingDeltas_[control] += delta;
    InputSystem::NotifyDeviceEvent(*this);
}

} // namespace engine

#include "engine/input/ControlDevice.h"

#include "engine/input/InputSystem.h"

namespace engine {

std::optional<glm::vec2> ControlDevice::ReadControl(std::string_view control, bool previous) const
{
    const auto& values = previous ? previous_ : current_;
    auto it = values.find(control);
    if (it != values.end()) return it->second;
    if (pending_.contains(control)) return glm::vec2(0.0f);
    return std::nullopt;
}

void ControlDevice::Update()
{
    previous_ = current_;
    current_ = pending_;
}

void ControlDevice::SetControl(const std::string& control, glm::vec2 value)
{
    pending_[control] = value;
    InputSystem::NotifyDeviceEvent(*this);
}

} // namespace engine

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
    // A press let go before this update still counts for this frame; a frame that shows a tap is
    // followed by one that shows it up, so a tap right after another waits a frame.
    std::set<std::string, std::less<>> waiting;
    std::set<std::string, std::less<>> shown;
    for (const std::string& control : pressed_) {
        if (current_[control] != glm::vec2(0.0f)) continue;
        if (tapped_.contains(control)) waiting.insert(control);
        else {
            current_[control] = {1.0f, 0.0f};
            shown.insert(control);
        }
    }
    pressed_ = std::move(waiting);
    tapped_ = std::move(shown);
}

void ControlDevice::SetButton(const std::string& control, bool down)
{
    if (down) pressed_.insert(control);
    SetControl(control, {down ? 1.0f : 0.0f, 0.0f});
}

void ControlDevice::SetControl(const std::string& control, glm::vec2 value)
{
    pending_[control] = value;
    InputSystem::NotifyDeviceEvent(*this);
}

} // namespace engine

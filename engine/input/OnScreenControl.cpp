/*
 * Checks that the path names an on-screen control, then stores the value there.
 */
#include "engine/input/OnScreenControl.h"

#include "engine/core/Log.h"
#include "engine/input/ControlDevice.h"
#include "engine/input/InputSystem.h"

namespace engine {

void OnScreenControl::SendValue(glm::vec2 value)
{
    constexpr std::string_view prefix = "<OnScreen>/";
    if (!controlPath.starts_with(prefix) || controlPath.size() == prefix.size()) {
        Log::Warning("on-screen control '{}' has path '{}', which is not on the on-screen device", name(), controlPath);
        return;
    }
    // The prefix is stripped, so "<OnScreen>/leftStick" sets the control "leftStick".
    InputSystem::OnScreen().SetControl(controlPath.substr(prefix.size()), value);
}

} // namespace engine

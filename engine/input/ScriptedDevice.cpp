/*
 * Stores commands per action and, in Update, copies the live ones into the map that ReadAction
 * serves. A command therefore becomes visible, and ends, only at a frame update.
 */
#include "engine/input/ScriptedDevice.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace engine {

std::optional<glm::vec2> ScriptedDevice::ReadAction(std::string_view action) const
{
    auto it = current_.find(action);
    if (it == current_.end()) return std::nullopt;
    return it->second;
}

void ScriptedDevice::Update()
{
    const double now = Time::unscaledTime();
    const std::int64_t steps = Time::physicsStepCount();
    current_.clear();
    for (auto it = commands_.begin(); it != commands_.end();) {
        Entry& e = it->second;
        // Timing starts at the first update that sees the command, not when it was issued;
        // negative values mark what is unset.
        if (e.seconds >= 0.0 && e.until < 0.0) e.until = now + e.seconds;
        if (e.stepsAtStart < 0) e.stepsAtStart = steps;
        // A short command also lasts until a physics step has read it (while time runs), so that a
        // frame without a step does not swallow it.
        const bool stepped = steps > e.stepsAtStart || Time::timeScale() == 0.0f;
        // A tap has one frame left: the first update publishes it and counts down to 0, and a
        // later update erases it once a step has run. At -1 frames and no time limit it stays
        // until released.
        if (stepped && (e.framesLeft == 0 || (e.until >= 0.0 && now >= e.until))) {
            it = commands_.erase(it);
            continue;
        }
        current_[it->first] = e.value;
        if (e.framesLeft > 0) --e.framesLeft;
        ++it;
    }
}

void ScriptedDevice::Release(const std::string& action)
{
    commands_.erase(action);
    InputSystem::NotifyDeviceEvent(*this);
}

void ScriptedDevice::SetValue(const std::string& action, glm::vec2 value)
{
    if (value == glm::vec2(0.0f)) Release(action);
    else Command(action, value, -1, -1.0);
}

void ScriptedDevice::ReleaseAll()
{
    commands_.clear();
    InputSystem::NotifyDeviceEvent(*this);
}

void ScriptedDevice::Command(const std::string& action, glm::vec2 value, int frames, double seconds)
{
    // Replaces any earlier command for the action, so its time and step count start afresh.
    commands_[action] = Entry{value, frames, seconds};
    InputSystem::NotifyDeviceEvent(*this);
}

} // namespace engine

#pragma once
#include "engine/input/InputDevice.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {

// Drives named actions directly, for headless runs and tests. Commands take effect at the next
// frame's input update, like device input does; a tap or a hold ends no sooner than the first
// physics step that has run while it was held (unless time is paused).
class ScriptedDevice : public InputDevice {
public:
    Kind kind() const override { return Kind::Scripted; }
    std::optional<glm::vec2> ReadControl(std::string_view, bool = false) const override { return std::nullopt; }
    std::optional<glm::vec2> ReadAction(std::string_view action) const override;
    void Update() override;

    // Holds a button action down until it is released.
    void Press(const std::string& action) { Command(action, {1.0f, 0.0f}, -1, -1.0); }
    // Lets an action go.
    void Release(const std::string& action);
    // Holds a button action down for one frame, or on until the next physics step when its frame has none.
    void Tap(const std::string& action) { Command(action, {1.0f, 0.0f}, 1, -1.0); }
    // Holds a button action down for the given seconds of real time.
    void Hold(const std::string& action, double seconds) { Command(action, {1.0f, 0.0f}, -1, seconds); }
    // Gives a value action a value until it is changed (zero releases it).
    void SetValue(const std::string& action, glm::vec2 value);
    // Releases every action.
    void ReleaseAll();

private:
    struct Entry {
        glm::vec2 value;
        int framesLeft;
        double seconds;
        double until = -1.0;
        std::int64_t stepsAtStart = -1;
    };
    void Command(const std::string& action, glm::vec2 value, int frames, double seconds);

    std::map<std::string, Entry, std::less<>> commands_;
    std::map<std::string, glm::vec2, std::less<>> current_;
};

} // namespace engine

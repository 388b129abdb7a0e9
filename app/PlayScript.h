#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// A play script: a JSON list of steps the runner plays in order after the scene has loaded.
// A step is {"frames": N}, {"seconds": S} or
// {"call": {"object": name, "component": type, "method": name, "args": [flag, number or text, ...]}}.
class PlayScript {
public:
    // Reads and checks a script file; nullopt with the reason in error.
    static std::optional<PlayScript> Load(const std::string& file, std::string& error);
    // Plays the steps with frames of the given length; false, with an error line, at the first call that cannot be made.
    bool Run(float frameSeconds) const;

private:
    explicit PlayScript(nlohmann::json steps) : steps_(std::move(steps)) {}
    static bool CheckStep(const nlohmann::json& step, std::string& error);
    static bool Call(const nlohmann::json& call, std::string& error);

    nlohmann::json steps_;
};

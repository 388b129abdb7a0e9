#pragma once
#include "ExitCode.h"

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// A play script: a JSON list of steps the runner plays in order after the scene has loaded
// (frames, seconds, actions on the game and expectations; see the README).
class PlayScript {
public:
    // Reads and checks a script file; nullopt with the reason in error.
    static std::optional<PlayScript> Load(const std::string& file, std::string& error);
    // Plays the steps, running frames through runFrames and screenshot steps through shoot (given the
    // file name; false with the reason in error); stops, with an error line, at the first step that
    // cannot be made or expectation not met.
    ExitCode Run(const std::function<void(int frames)>& runFrames,
                 const std::function<bool(const std::string& name, std::string& error)>& shoot) const;

private:
    explicit PlayScript(nlohmann::json steps) : steps_(std::move(steps)) {}
    static bool CheckStep(const nlohmann::json& step, std::string& error);
    static bool CheckShotName(const nlohmann::json& name, std::string& error);

    nlohmann::json steps_;
};

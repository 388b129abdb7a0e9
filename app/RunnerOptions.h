#pragma once
#include "engine/core/Log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The runner's command line.
class RunnerOptions {
public:
    std::string scene = "Sandbox";
    int frames = 60;
    std::string prefs;
    std::uint32_t seed = 1;
    std::string content;
    engine::Log::Level log = engine::Log::Level::Debug;
    std::string play;
    // Each --trace: the object with its fields, and the frame interval.
    std::vector<std::pair<std::string, int>> traces;
    bool help = false;
    // Window mode: forced off by --headless; size from --window WxH.
    bool headless = false;
    bool framesGiven = false;
    bool windowGiven = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string screenshot;
    // Folder of the play script's screenshot steps (--shots DIR).
    std::string shots = ".";

    // Parses the arguments; nullopt with a message on stderr when they are wrong.
    static std::optional<RunnerOptions> Parse(int argc, char** argv);
    // The text printed by --help.
    static const char* Usage();
};

#include "RunnerOptions.h"

#include <charconv>
#include <cstring>
#include <iostream>

namespace {
template <class N> bool ToNumber(const char* text, N& out)
{
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}
} // namespace

const char* RunnerOptions::Usage()
{
    return "usage: quorvix [options]\n"
           "Runs a scene headless with a fixed time step and prints its log lines.\n"
           "  --scene NAME     scene file content/Scenes/NAME.json to load (default Sandbox)\n"
           "  --frames N       frames to run at 60 frames a second (default 60)\n"
           "  --prefs FILE     preferences store file (default under the user's data folder)\n"
           "  --seed N         seed of the random numbers (default 1)\n"
           "  --content DIR    content folder (default the source tree's content/)\n"
           "  --log LEVEL      debug, warning, error or off (default debug)\n"
           "  --play FILE      play script (a JSON list of steps) to run in place of --frames\n"
           "  --help           this text\n";
}

std::optional<RunnerOptions> RunnerOptions::Parse(int argc, char** argv)
{
    RunnerOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) return nullptr;
            return argv[++i];
        };
        const char* v = nullptr;
        bool ok = true;
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--scene") ok = (v = value()) && (o.scene = v, true);
        else if (arg == "--frames") ok = (v = value()) && ToNumber(v, o.frames) && o.frames >= 0;
        else if (arg == "--prefs") ok = (v = value()) && (o.prefs = v, true);
        else if (arg == "--seed") ok = (v = value()) && ToNumber(v, o.seed);
        else if (arg == "--content") ok = (v = value()) && (o.content = v, true);
        else if (arg == "--log") ok = (v = value()) && (o.log = v, true);
        else if (arg == "--play") ok = (v = value()) && (o.play = v, true);
        else {
            std::cerr << "unknown option '" << arg << "'\n" << Usage();
            return std::nullopt;
        }
        if (!ok) {
            std::cerr << "option " << arg << " needs a valid value\n" << Usage();
            return std::nullopt;
        }
    }
    return o;
}

/*
 * Turns the command line into a RunnerOptions that starts from the defaults of its initialisers.
 * Parse goes through the arguments once, from left to right; a repeated option replaces the
 * earlier value, except --trace, which adds an entry. The first unknown option or bad value prints
 * the usage to stderr and gives nullopt, so a caller gets either a whole set of options or none.
 * How --headless and --window combine is left to whoever reads the flags.
 */
#include "RunnerOptions.h"

#include "RunLimits.h"

#include <charconv>
#include <cstring>
#include <iostream>

namespace {
// The whole text has to be a number: "60x" stops before the end, and an empty text gives an error
// code. For an unsigned type such as the seed's, "-1" is refused as well.
template <class N> bool ToNumber(const char* text, N& out)
{
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}

// "WxH", each from 1 to 16384 pixels.
bool ToSize(const char* text, int& width, int& height)
{
    // Splits at the first x, so "1280x720x2" fails because "720x2" is not a whole number.
    const char* x = std::strchr(text, 'x');
    if (!x) return false;
    const std::string w(text, x);
    return ToNumber(w.c_str(), width) && ToNumber(x + 1, height) && width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

bool SetLevel(const char* text, engine::Log::Level& out)
{
    auto level = engine::Log::ParseLevel(text);
    if (level) out = *level;
    return level.has_value();
}

bool AddTrace(RunnerOptions& o, const char* target, const char* every)
{
    int frames = 0;
    // A missing argument arrives here as null; the interval must be at least 1 and at most a day's
    // frames. The target is stored as written, unparsed.
    if (!target || !every || !ToNumber(every, frames) || frames < 1 || frames > kMaxFrames) return false;
    o.traces.emplace_back(target, frames);
    return true;
}
} // namespace

const char* RunnerOptions::Usage()
{
    // The defaults quoted here are typed by hand and have to follow the initialisers in
    // RunnerOptions.
    return "usage: quorvix [options]\n"
           "Runs a scene in a window (when a display is available) or headless with a fixed time step,\n"
           "and prints its log lines.\n"
           "  --scene NAME     scene file content/Scenes/NAME.json to load (default Sandbox)\n"
           "  --frames N       frames to run at 60 frames a second (default 60, at most a day's)\n"
           "  --prefs FILE     preferences store file (default under the user's data folder)\n"
           "  --seed N         seed of the random numbers (default 1)\n"
           "  --content DIR    content folder (default the source tree's content/)\n"
           "  --log LEVEL      debug, warning, error or off (default debug)\n"
           "  --play FILE      play script (a JSON list of steps) to run in place of --frames;\n"
           "                   headless unless --window is given\n"
           "  --headless       run without a window even when a display is available\n"
           "  --window WxH     window size in pixels (default 1280x720; else the saved display setting)\n"
           "  --screenshot FILE  write the last frame of a windowed run to a PNG file\n"
           "  --shots DIR      folder of a windowed play script's screenshot steps (default: .)\n"
           "  --trace OBJECT[:FIELD,...] EVERY\n"
           "                   every EVERY frames, print the object's frame, time, position, velocity and fields\n"
           "  --help           this text\n"
           "In a window the scene runs until the window is closed, or --frames frames when given.\n";
}

std::optional<RunnerOptions> RunnerOptions::Parse(int argc, char** argv)
{
    RunnerOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i on, so the loop does not see the value as an option; null when nothing follows.
        // The next argument is taken even if it starts with dashes.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) return nullptr;
            return argv[++i];
        };
        const char* v = nullptr;
        bool ok = true;
        // In the branches below, (o.scene = v, true) and its like assign and then give true, as an
        // assigned string cannot stand in a && chain. A Given flag is set last, only after its
        // value has passed.
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--scene") ok = (v = value()) && (o.scene = v, true);
        else if (arg == "--frames")
            ok = (v = value()) && ToNumber(v, o.frames) && o.frames >= 0 && o.frames <= kMaxFrames && (o.framesGiven = true);
        else if (arg == "--headless") o.headless = true;
        else if (arg == "--window") ok = (v = value()) && ToSize(v, o.windowWidth, o.windowHeight) && (o.windowGiven = true);
        else if (arg == "--screenshot") ok = (v = value()) && (o.screenshot = v, true);
        else if (arg == "--shots") ok = (v = value()) && (o.shots = v, true);
        else if (arg == "--prefs") ok = (v = value()) && (o.prefs = v, true);
        else if (arg == "--seed") ok = (v = value()) && ToNumber(v, o.seed);
        else if (arg == "--content") ok = (v = value()) && (o.content = v, true);
        else if (arg == "--log") ok = (v = value()) && SetLevel(v, o.log);
        else if (arg == "--play") ok = (v = value()) && (o.play = v, true);
        else if (arg == "--trace") ok = (v = value()) && AddTrace(o, v, value());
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

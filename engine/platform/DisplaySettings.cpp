/*
 * Keeps the display requests in one function-local static, built on first use, so the getters and
 * setters share it without an instance. Setters normalise their input before storing it. Those for
 * requests also raise the revision, even when the value is unchanged, while recording the mode
 * list leaves it alone.
 */
#include "engine/platform/DisplaySettings.h"

#include <algorithm>

namespace engine {

namespace {
struct State {
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool fullScreen = false;
    glm::ivec2 resolution{0, 0};
    std::vector<glm::ivec2> modes;
    int revision = 0;
};

State& state()
{
    static State s;
    return s;
}
} // namespace

int DisplaySettings::targetFrameRate() { return state().targetFrameRate; }

void DisplaySettings::SetTargetFrameRate(int framesPerSecond)
{
    state().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
    ++state().revision;
}

int DisplaySettings::vSyncCount() { return state().vSyncCount; }

void DisplaySettings::SetVSyncCount(int count)
{
    state().vSyncCount = count > 0 ? 1 : 0;
    ++state().revision;
}

bool DisplaySettings::fullScreen() { return state().fullScreen; }

void DisplaySettings::SetFullScreen(bool fullScreen)
{
    state().fullScreen = fullScreen;
    ++state().revision;
}

glm::ivec2 DisplaySettings::resolution() { return state().resolution; }

void DisplaySettings::SetResolution(int width, int height, bool fullScreen)
{
    state().resolution = width > 0 && height > 0 ? glm::ivec2(width, height) : glm::ivec2(0);
    state().fullScreen = fullScreen;
    ++state().revision;
}

const std::vector<glm::ivec2>& DisplaySettings::resolutions() { return state().modes; }

void DisplaySettings::SetResolutions(std::vector<glm::ivec2> modes)
{
    // Orders by area, then width, which puts equal modes side by side as unique needs: 1280x720
    // (921600 pixels) comes before 1920x1080 (2073600), and a mode listed twice is kept once.
    std::sort(modes.begin(), modes.end(),
              [](glm::ivec2 a, glm::ivec2 b) { return a.x * a.y < b.x * b.y || (a.x * a.y == b.x * b.y && a.x < b.x); });
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    state().modes = std::move(modes);
}

int DisplaySettings::revision() { return state().revision; }

} // namespace engine

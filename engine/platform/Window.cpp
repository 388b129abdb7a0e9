/*
 * Wraps one SDL window and its OpenGL context. Open starts SDL's video subsystem, creates the
 * window, then the context, and applies vsync; Close undoes this in reverse, and the destructor
 * calls it. A non-null window_ marks the open state, and the calls that act on the window test it
 * first, so before Open and after Close they do nothing or return zero. Display settings arrive by
 * polling: ApplyDisplaySettings compares a stored revision with the current one and acts only when
 * they differ.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/platform/DisplaySettings.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {

namespace {
// SDL counts subsystem starts, so a successful init with this mask is paired with a quit using the
// same mask.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO;

void ReadDisplayModes(SDL_Window* window)
{
    const int display = SDL_GetWindowDisplayIndex(window);
    std::vector<glm::ivec2> modes;
    // A failed mode count is negative, so the loop doesn't run and an empty list is passed on.
    // Modes that differ only in refresh rate give the same size again.
    for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.emplace_back(mode.w, mode.h);
    }
    DisplaySettings::SetResolutions(std::move(modes));
}
} // namespace

Window::~Window() { Close(); }

// A desktop session names its display; without one SDL would fall back to drawing off screen.
bool Window::DisplayAvailable()
{
    const bool named = std::getenv("SDL_VIDEODRIVER") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!named || SDL_InitSubSystem(kSubsystems) != 0) return false;
    // The driver name has to be read before the quit below, after which SDL has no current driver.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(kSubsystems);
    // An explicit SDL_VIDEODRIVER is accepted even when it names "offscreen"; with only DISPLAY
    // set, ending up on that driver counts as no display.
    return std::getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

bool Window::Open(const WindowSettings& settings, std::string& error)
{
    Close();
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // context_ is null on entry, so this one test covers a failed window as well as a failed
    // context.
    if (!context_) {
        // The message is taken before Close, whose own SDL calls could replace it.
        error = std::string("cannot open an OpenGL 3.3 window: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    fullScreen_ = settings.fullScreen;
    SetVsync(settings.vsync);
    ReadDisplayModes(window_);
    // Marks the current settings as seen, so the first ApplyDisplaySettings keeps what the window
    // was opened with unless they change later.
    appliedRevision_ = DisplaySettings::revision();
    Log::Debug("window: {}x{}{}, OpenGL {} ({})", settings.width, settings.height, fullScreen_ ? " full screen" : "",
               reinterpret_cast<const char*>(glGetString(GL_VERSION)), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

void Window::Close()
{
    if (!window_) return;
    // Relative mode belongs to SDL as a whole, not to the window, so it has to be switched off
    // explicitly.
    SDL_SetRelativeMouseMode(SDL_FALSE);
    if (context_) SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(kSubsystems);
}

unsigned Window::id() const { return window_ ? SDL_GetWindowID(window_) : 0; }

glm::ivec2 Window::size() const
{
    glm::ivec2 s(0);
    if (window_) SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

// On a high-DPI display this can exceed size(): 1280x720 points at scale 2 give 2560x1440 pixels,
// the measure a GL viewport needs.
glm::ivec2 Window::drawableSize() const
{
    glm::ivec2 s(0);
    if (window_) SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

void Window::SetFullScreen(bool fullScreen)
{
    if (!window_ || fullScreen == fullScreen_) return;
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("window: cannot switch full screen {}: {}", fullScreen ? "on" : "off", SDL_GetError());
        return;
    }
    // Reached only after SDL accepted the switch, so a failed one leaves the old state and a later
    // call can try again.
    fullScreen_ = fullScreen;
}

void Window::SetSize(int width, int height)
{
    if (!window_ || width <= 0 || height <= 0) return;
    if (!fullScreen_) {
        SDL_SetWindowSize(window_, width, height);
        return;
    }
    // The zero format and refresh rate state no preference. SDL looks for a mode at least as large
    // as the wanted one and returns null when all are smaller.
    SDL_DisplayMode wanted{0, width, height, 0, nullptr}, closest;
    if (!SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(window_), &wanted, &closest)) {
        Log::Warning("window: the display has no mode near {}x{}", width, height);
        return;
    }
    SDL_SetWindowDisplayMode(window_, &closest);
    // The chosen mode has no effect in desktop full screen, so the window moves to real full
    // screen; fullScreen_ stays true for both.
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
}

void Window::SetVsync(bool vsync)
{
    if (window_ && SDL_GL_SetSwapInterval(vsync ? 1 : 0) != 0 && vsync) Log::Warning("window: vsync is not available: {}", SDL_GetError());
}

void Window::ApplyDisplaySettings()
{
    if (!window_ || appliedRevision_ == DisplaySettings::revision()) return;
    // Stored before the changes are applied, so one that fails is not repeated every frame.
    appliedRevision_ = DisplaySettings::revision();
    // Full screen goes first because SetSize picks between resizing and a mode change by
    // fullScreen_.
    SetFullScreen(DisplaySettings::fullScreen());
    const glm::ivec2 resolution = DisplaySettings::resolution();
    if (resolution.x > 0) SetSize(resolution.x, resolution.y);
    SetVsync(DisplaySettings::vSyncCount() > 0);
}

void Window::ApplyCursor(bool focused)
{
    if (!window_) return;
    // Without focus both the lock and the confinement are released, whatever Cursor asks for.
    const bool locked = focused && Cursor::lockState() == Cursor::LockMode::Locked;
    if (static_cast<bool>(SDL_GetRelativeMouseMode()) != locked) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window_, focused && Cursor::lockState() == Cursor::LockMode::Confined ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(Cursor::visible() && !locked ? SDL_ENABLE : SDL_DISABLE);
}

void Window::Swap()
{
    if (window_) SDL_GL_SwapWindow(window_);
}

} // namespace engine

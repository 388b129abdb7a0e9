/*
 * Runs the game in a real window: Open sets up window, event pump, sound and renderer in that
 * order, and the other calls need it to have succeeded. Run and Play share one frame pattern: pump
 * events, apply display and cursor settings, step the engine, draw, swap. Run steps by measured
 * time and Play by a fixed step. Screenshots are read from the back buffer, so the pixels are
 * taken after drawing and before a swap.
 */
#include "WindowFrontEnd.h"

#include "RunLimits.h"
#include "RunnerOptions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/SdlAudioBackend.h"
#include "engine/render/GraphicsDevice.h"
#include "game/core/save/OfflineDataManager.h"

#include <cstring>

#include <epoxy/gl.h>

bool WindowFrontEnd::Headless(const RunnerOptions& options)
{
    if (options.headless) return true;
    // Tested before the display is probed, so a script without a window size runs headless even
    // where a display exists.
    if (!options.play.empty() && !options.windowGiven) {
        engine::Log::Debug("play scripts run headless without --window");
        return true;
    }
    if (engine::Window::DisplayAvailable()) return false;
    engine::Log::Warning("no display: running headless");
    return true;
}

WindowFrontEnd::~WindowFrontEnd()
{
    // The SDL backend is replaced while the window is still open; members are destroyed only after
    // this body.
    engine::AudioSystem::SetBackend(std::make_unique<engine::SilentAudioBackend>());
    pump_.reset();
}

bool WindowFrontEnd::Open(const RunnerOptions& options)
{
    engine::WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    sizeGiven_ = options.windowGiven;
    screenshot_ = options.screenshot;
    if (std::string error; !window_.Open(settings, error)) {
        engine::Log::Error("window: {}", error);
        return false;
    }
    pump_ = std::make_unique<engine::EventPump>(window_);
    auto audio = std::make_unique<engine::SdlAudioBackend>();
    // A missing sound device is only a warning, while a window or renderer that fails ends Open
    // with false.
    if (std::string error; audio->Open(error)) engine::AudioSystem::SetBackend(std::move(audio));
    else engine::Log::Warning("audio: {}; sounds stay silent", error);
    renderer_ = std::make_unique<engine::GlRenderer>();
    if (std::string error; !renderer_->Init(error)) {
        engine::Log::Error("renderer: {}", error);
        return false;
    }
    // glGetString needs a current GL context and may return null, which is turned into an empty
    // name.
    const auto* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    engine::GraphicsDevice::SetName(device ? device : "");
    // The lambda keeps this, so the object must stay at its address; main builds it in place.
    draw_ = [this](int width, int height) { renderer_->DrawFrame(width, height); };
    return true;
}

bool WindowFrontEnd::Run(int frames)
{
    engine::FramePacer pacer;
    // The first frame has no measured time yet and takes a sixtieth of a second.
    float delta = 1.0f / 60.0f;
    for (int frame = 0; frames < 0 || frame < frames; ++frame) {
        pump_->Pump();
        if (pump_->quitRequested()) break;
        window_.ApplyDisplaySettings();
        window_.ApplyCursor(pump_->focused());
        engine::Loop::RunFrame(delta);
        // Waits for the first frame to have run. A size given on the command line wins over the
        // saved one, and the change reaches the window at the next frame's ApplyDisplaySettings.
        if (frame == 0 && !sizeGiven_) ApplySavedDisplay();
        const glm::ivec2 size = window_.drawableSize();
        draw_(size.x, size.y);
        // Comes before Swap, after which the back buffer's contents are undefined. With frames at
        // 3, frame 2 is written.
        if (std::string error; !screenshot_.empty() && frames >= 0 && frame == frames - 1 && !Write(screenshot_, size, error)) {
            engine::Log::Error("screenshot: {}", error);
            return false;
        }
        window_.Swap();
        delta = pacer.Wait(engine::DisplaySettings::targetFrameRate());
    }
    return true;
}

void WindowFrontEnd::Play(int frames, const std::function<void()>& afterFrame)
{
    // A quit request does not end this loop, so the script gets exactly the frames it asked for.
    for (int frame = 0; frame < frames; ++frame) {
        pump_->Pump();
        window_.ApplyDisplaySettings();
        window_.ApplyCursor(pump_->focused());
        engine::Loop::RunFrame(1.0f / kFramesPerSecond);
        afterFrame();
        const glm::ivec2 size = window_.drawableSize();
        draw_(size.x, size.y);
        window_.Swap();
    }
}

bool WindowFrontEnd::Shoot(const std::string& file, std::string& error)
{
    const glm::ivec2 size = window_.drawableSize();
    // Draws again without stepping the game, because the last Swap left the back buffer undefined.
    draw_(size.x, size.y);
    return Write(file, size, error);
}

bool WindowFrontEnd::Write(const std::string& file, glm::ivec2 size, std::string& error) const
{
    if (!engine::PngFile::Write(file, size.x, size.y, ReadPixels(size.x, size.y), error)) return false;
    engine::Log::Debug("screenshot: {} ({}x{})", file, size.x, size.y);
    return true;
}

// The saved full-screen flag and resolution choice, once the store has read the record.
void WindowFrontEnd::ApplySavedDisplay() const
{
    if (!OfflineDataManager::HasInstance()) return;
    const OfflineDataManager& store = *OfflineDataManager::Instance();
    const auto& modes = engine::DisplaySettings::resolutions();
    // The saved choice is an index into the display's modes: with three modes, 0 to 2 are applied,
    // while -1 or 3 changes only the full-screen flag.
    if (store.resolution >= 0 && static_cast<std::size_t>(store.resolution) < modes.size())
        engine::DisplaySettings::SetResolution(modes[store.resolution].x, modes[store.resolution].y, store.fullScreen);
    else engine::DisplaySettings::SetFullScreen(store.fullScreen);
}

std::vector<unsigned char> WindowFrontEnd::ReadPixels(int width, int height) const
{
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> pixels(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<unsigned char> flipped(pixels.size());
    // GL returns the bottom row first and the image starts at the top, so rows are reversed: at
    // height 3, row 0 comes from row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + row * static_cast<std::size_t>(y), pixels.data() + row * static_cast<std::size_t>(height - 1 - y),
                    row);
    return flipped;
}

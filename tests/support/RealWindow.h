#pragma once
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiInspector.h"
#include "support/ForeignAllocations.h"

#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

namespace support {

// A hidden window with its event pump, played as a player plays it: SDL key and mouse events are
// pushed and reach the game through the pump before each frame at 60 frames a second.
class RealWindow {
public:
    // True when a display can show a window (under xvfb-run in CI).
    static bool DisplayAvailable()
    {
        ForeignAllocations foreign;
        return engine::Window::DisplayAvailable();
    }
    // Opens the window at the size with its pump; false (with a test failure) when it cannot open.
    bool Open(int width, int height)
    {
        engine::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.hidden = true;
        std::string error;
        ForeignAllocations foreign;
        if (!window_.Open(settings, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        pump_ = std::make_unique<engine::EventPump>(window_);
        return true;
    }
    // Loads a scene of the real content.
    static bool Load(const std::string& scene)
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
        return engine::SceneManager::LoadScene(scene) != nullptr;
    }
    // Ends the game's run (time running, scenes gone, preferences closed) and unplugs the pump's devices.
    void Close()
    {
        engine::Time::SetTimeScale(1.0f);
        engine::Loop::Shutdown();
        engine::Preferences::Close();
        pump_.reset();
    }

    // Runs frames, pumping the window's events before each.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            pump_->Pump();
            engine::Loop::RunFrame(1.0f / 60.0f);
        }
    }
    // Runs frames until the condition holds or the seconds are up; true when it held.
    template <class F> bool FramesUntil(F condition, float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !condition(); ++i) Frames(1);
        return condition();
    }
    // A key pressed and let go within one frame (a tap of a few milliseconds), then that frame.
    void Tap(SDL_Scancode scancode)
    {
        Key(scancode, true);
        Key(scancode, false);
        Frames(1);
    }
    // The mouse moved to the middle of the UI element at the path and clicked there, then a frame.
    void Click(const std::string& path)
    {
        engine::GameObject* object = engine::UiInspector::Find(path);
        ASSERT_NE(object, nullptr) << path;
        const auto corners = engine::RectTransform::Of(object)->screenCorners();
        ClickAt((corners[0] + corners[2]) * 0.5f);
    }
    // The mouse moved to a screen point (pixels from the bottom left) and clicked there, then a frame.
    void ClickAt(glm::vec2 screenPoint)
    {
        const glm::vec2 scale = glm::vec2(window_.size()) / engine::Screen::size();
        const int x = static_cast<int>(screenPoint.x * scale.x);
        const int y = static_cast<int>((engine::Screen::size().y - screenPoint.y) * scale.y);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = window_.id();
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            e = {};
            e.type = type;
            e.button.windowID = window_.id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
            Push(e);
        }
        Frames(1);
    }

private:
    void Key(SDL_Scancode scancode, bool down)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = window_.id();
        e.key.keysym.scancode = scancode;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        Push(e);
    }
    static void Push(SDL_Event& e) { EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    engine::Window window_;
    std::unique_ptr<engine::EventPump> pump_;
};

} // namespace support

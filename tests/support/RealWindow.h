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
    // A key pressed or let go; it reaches the game with the next frame.
    void Key(SDL_Scancode scancode, bool down)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = window_.id();
        e.key.keysym.scancode = scancode;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        Push(e);
    }
    // A key held down for the frames, then let go (and that frame).
    void Hold(SDL_Scancode scancode, int frames)
    {
        Key(scancode, true);
        Frames(frames);
        Key(scancode, false);
        Frames(1);
    }
    // The middle of the UI element at the path in screen pixels from the bottom left; a failure when it is missing.
    static glm::vec2 Middle(const std::string& path)
    {
        engine::GameObject* object = engine::UiInspector::Find(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return glm::vec2(-1.0f);
        const auto corners = engine::RectTransform::Of(object)->screenCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    // The mouse moved to the middle of the UI element at the path and clicked there, then a frame.
    void Click(const std::string& path) { ClickAt(Middle(path)); }
    // The mouse moved to a screen point (pixels from the bottom left) and clicked there, then a frame.
    void ClickAt(glm::vec2 screenPoint)
    {
        MoveTo(screenPoint);
        Button(screenPoint, true);
        Button(screenPoint, false);
        Frames(1);
    }
    // The left button pressed on the middle of the element at the path, the mouse moved in steps to the
    // screen point (a frame each) and let go there, then a frame.
    void Drag(const std::string& from, glm::vec2 to)
    {
        const glm::vec2 start = Middle(from);
        MoveTo(start);
        Button(start, true);
        Frames(1);
        constexpr int kSteps = 8;
        for (int i = 1; i <= kSteps; ++i) {
            MoveTo(start + (to - start) * (static_cast<float>(i) / kSteps));
            Frames(1);
        }
        Button(to, false);
        Frames(1);
    }
    // A drag from the middle of one element onto the middle of another.
    void Drag(const std::string& from, const std::string& to) { Drag(from, Middle(to)); }
    // The mouse moved by pixels (right and down positive), as it moves under a locked cursor, then a frame.
    void Look(int dx, int dy)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = window_.id();
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        Push(e);
        Frames(1);
    }

private:
    // The window pixel of a screen point (pixels from the bottom left).
    glm::ivec2 Pixel(glm::vec2 screenPoint) const
    {
        const glm::vec2 scale = glm::vec2(window_.size()) / engine::Screen::size();
        return {static_cast<int>(screenPoint.x * scale.x), static_cast<int>((engine::Screen::size().y - screenPoint.y) * scale.y)};
    }
    void MoveTo(glm::vec2 screenPoint)
    {
        const glm::ivec2 pixel = Pixel(screenPoint);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = window_.id();
        e.motion.x = pixel.x;
        e.motion.y = pixel.y;
        Push(e);
    }
    void Button(glm::vec2 screenPoint, bool down)
    {
        const glm::ivec2 pixel = Pixel(screenPoint);
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = window_.id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = pixel.x;
        e.button.y = pixel.y;
        Push(e);
    }
    static void Push(SDL_Event& e) { EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    engine::Window window_;
    std::unique_ptr<engine::EventPump> pump_;
};

} // namespace support

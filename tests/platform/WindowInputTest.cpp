/*
 * Sends synthetic input through a real SDL window, so that it travels the whole way from SDL's
 * queue to the player or the UI. A test pushes events or sets a virtual stick, then calls Frames,
 * which pumps the queue before each engine frame, and afterwards checks position, yaw or UI state.
 * Pushed events wait in the queue until that call. Without a display the tests are skipped.
 */
#include "engine/input/Cursor.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/player/CourseTest.h"
#include "game/player/controller/SmoothLook.h"
#include "support/ForeignAllocations.h"

#include <cstring>
#include <memory>

#include <SDL.h>
#include <glm/geometric.hpp>

namespace {

// The test course played through a real (hidden) window: SDL events go through the pump.
class WindowInputTest : public CourseTest {
protected:
    void SetUp() override
    {
        const bool display = [] {
            support::ForeignAllocations foreign;
            return engine::Window::DisplayAvailable();
        }();
        // Skipping returns from SetUp here, so the pump stays null; TearDown relies on that.
        if (!display) GTEST_SKIP() << "no display (set DISPLAY, e.g. under xvfb-run)";
        // The hidden window never has the focus; controllers are read anyway.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        engine::WindowSettings settings;
        settings.width = 320;
        settings.height = 240;
        settings.hidden = true;
        std::string error;
        {
            support::ForeignAllocations foreign;
            ASSERT_TRUE(window.Open(settings, error)) << error;
            pump = std::make_unique<engine::EventPump>(window);
        }
        // Runs after the window and pump are up, so an early exit above leaves no course to tear
        // down.
        CourseTest::SetUp();
        Place({0.0f, 1.0f, 0.0f});
    }
    void TearDown() override
    {
        // A null pump means SetUp ended before CourseTest::SetUp ran, so its TearDown must not run
        // either.
        if (!pump) return;
        CourseTest::TearDown();
        pump.reset();
    }

    // Runs frames at 60 a second, pumping events before each.
    void Frames(int count)
    {
        // The step is fixed, so 60 frames are one second of game time however fast the machine is.
        for (int i = 0; i < count; ++i) {
            pump->Pump();
            engine::Loop::RunFrame(1.0f / 60.0f);
        }
    }
    static void Key(SDL_Scancode scancode, bool down)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = scancode;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a
        // negative number on error. A failed assertion leaves only this helper; the calling test
        // goes on.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Distance covered along a unit direction: sideways drift adds nothing and walking backwards
    // gives a negative value.
    float Forward(glm::vec3 start, glm::vec3 direction) const { return glm::dot(Position() - start, direction); }
    float Yaw() const { return engine::Mathf::ToEuler(player->transform()->rotation()).y; }

    // Declared before the pump that is built on it, so the window is destroyed after the pump.
    engine::Window window;
    std::unique_ptr<engine::EventPump> pump;
};

TEST_F(WindowInputTest, AKeyPressMovesThePlayerForwardUntilReleased)
{
    const glm::vec3 start = Position();
    const glm::vec3 forward = player->transform()->forward();
    Key(SDL_SCANCODE_W, true);
    Frames(60);
    EXPECT_GT(Forward(start, forward), 1.0f) << "walked a second holding W";
    Key(SDL_SCANCODE_W, false);
    // Half a second to come to rest before the position is sampled.
    Frames(30);
    const glm::vec3 stopped = Position();
    Frames(30);
    EXPECT_NEAR(glm::length(Position() - stopped), 0.0f, 0.05f) << "stands after W is released";
}

TEST_F(WindowInputTest, MouseMotionTurnsTheCamera)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window.id();
    e.motion.xrel = 180; // 90 degrees at a new player's sensitivity of 0.5
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    Frames(60);
    EXPECT_NEAR(Yaw(), 90.0f, 1.0f);
    // No new motion is queued here; applying the same delta again would bring the yaw to about
    // 180.
    Frames(10);
    EXPECT_NEAR(Yaw(), 90.0f, 1.0f) << "a delta counts in one frame only";
}

TEST_F(WindowInputTest, AControllersStickMovesThePlayer)
{
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    const int index = [&] {
        support::ForeignAllocations foreign;
        return SDL_JoystickAttachVirtualEx(&desc);
    }();
    ASSERT_GE(index, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(index)) << "a virtual pad is a game controller";
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    Frames(2); // the pump opens the added controller

    const glm::vec3 start = Position();
    const glm::vec3 forward = player->transform()->forward();
    // The axis keeps its value until it is set again, so one call holds the stick for all 60
    // frames. Negative is up on SDL's Y axes.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768); // stick pushed up
    Frames(60);
    EXPECT_GT(Forward(start, forward), 1.0f);

    // About 3 percent of the full range: not zero, so the deadzone itself is what stops the
    // player.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 1000); // inside the deadzone
    Frames(30);
    const glm::vec3 resting = Position();
    Frames(30);
    EXPECT_NEAR(glm::length(Position() - resting), 0.0f, 0.05f) << "a resting stick does not walk";
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
    // Lets the pump meet the removal while it still exists, before TearDown resets it.
    Frames(1);
}

TEST_F(WindowInputTest, AFreeMouseAndTypedTextReachTheUi)
{
    engine::Cursor::SetLockState(engine::Cursor::LockMode::None);
    std::string typed;
    engine::Connection listener = engine::EventSystem::textEntered().Connect([&typed](const std::string& t) { typed += t; });
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window.id();
    e.motion.x = 80;
    e.motion.y = 60; // a quarter in from the top-left corner
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    // Cleared between events so that no field of the previous one carries over in the union.
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = window.id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 80;
    e.button.y = 60;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    e = {};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window.id();
    // Two characters but three bytes in UTF-8, so a multi-byte character must arrive whole.
    std::strcpy(e.text.text, "hé");
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    Frames(1);
    const glm::vec2 screen = engine::Screen::size();
    // 60 down from the top of a 240 high window is 180 up from the bottom, three quarters of the
    // height.
    EXPECT_EQ(engine::EventSystem::mousePosition(), glm::vec2(screen.x / 4.0f, screen.y * 3.0f / 4.0f)) << "y counts up from the bottom";
    // No button release was pushed, so the button still counts as held.
    EXPECT_TRUE(engine::EventSystem::mouseButtonHeld(engine::PointerButton::Left));
    EXPECT_TRUE(engine::InputSystem::GetKey("<Mouse>/leftButton"));
    EXPECT_EQ(typed, "hé");
}

TEST_F(WindowInputTest, ABackspaceReachesTheUiAndRepeatsWhileHeld)
{
    int backspaces = 0;
    engine::Connection listener = engine::EventSystem::backspacePressed().Connect([&backspaces] { ++backspaces; });
    Key(SDL_SCANCODE_BACKSPACE, true);
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    repeat.key.state = SDL_PRESSED;
    repeat.key.repeat = 1;
    ASSERT_EQ(SDL_PushEvent(&repeat), 1);
    Key(SDL_SCANCODE_BACKSPACE, false);
    Key(SDL_SCANCODE_A, true);
    // All four queued events are pumped before this single frame, so both backspaces must be
    // counted within it.
    Frames(1);
    EXPECT_EQ(backspaces, 2) << "the press and its repeat; neither the release nor another key";
}

} // namespace

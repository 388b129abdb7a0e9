/*
 * Turns SDL's event queue into control values on the input devices and into pointer, touch and
 * text calls on the UI. Pump hands each event to State::Handle, which deals with short cases
 * itself and passes window, mouse button, finger and controller events to its helpers. Positions
 * go through ScreenPoint first, so devices and UI share one coordinate system. State holds the
 * devices, the open controllers and the fingers now down, and it keeps a reference to the window,
 * which must outlive the pump.
 */
#include "engine/platform/EventPump.h"

#include "engine/core/Log.h"
#include "engine/input/ControlDevice.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerDevice.h"
#include "engine/platform/SdlControlNames.h"
#include "engine/platform/Window.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <SDL.h>
#include <glm/geometric.hpp>

namespace engine {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
// Stick travel below this reads as rest, above the upper bound as full.
constexpr float kDeadzoneMin = 0.125f;
constexpr float kDeadzoneMax = 0.925f;

// Maps a raw axis to -1..1. Sint16 reaches -32768, which divided by 32767 falls just below -1,
// hence the clamp.
float Axis(Sint16 raw) { return std::max(static_cast<float>(raw) / 32767.0f, -1.0f); }

// A stick's vector with y up, its length rescaled from the deadzone to 0..1.
glm::vec2 Stick(Sint16 x, Sint16 y)
{
    // SDL's stick y grows downwards, so it is negated.
    const glm::vec2 v(Axis(x), -Axis(y));
    const float length = glm::length(v);
    // Returning here also keeps a zero length out of the division below.
    if (length < kDeadzoneMin) return glm::vec2(0.0f);
    // A length of 0.525 gives (0.525 - 0.125) / 0.8 = 0.5. The cap at 1 covers lengths past the
    // upper bound, including diagonals, where two full axes would measure about 1.41.
    const float scaled = std::min((length - kDeadzoneMin) / (kDeadzoneMax - kDeadzoneMin), 1.0f);
    return v / length * scaled;
}

// One open controller with the device that stands for it; the entry owns the SDL handle, which
// RemoveGamepad closes.
struct Gamepad {
    SDL_GameController* controller = nullptr;
    std::shared_ptr<ControlDevice> device;
    // The value last written to each control, compared in SetGamepad to drop repeats.
    std::map<std::string, glm::vec2, std::less<>> last;
};
} // namespace

struct EventPump::State {
    const Window& window;
    std::shared_ptr<ControlDevice> keyboard = std::make_shared<ControlDevice>(InputDevice::Kind::Keyboard);
    std::shared_ptr<PointerDevice> mouse = std::make_shared<PointerDevice>(InputDevice::Kind::Mouse);
    std::shared_ptr<PointerDevice> touch = std::make_shared<PointerDevice>(InputDevice::Kind::Touchscreen);
    std::map<SDL_JoystickID, Gamepad> gamepads;
    // Maps SDL's finger ids to the small numbers the UI gets; an entry lives from finger down to
    // finger up.
    std::map<SDL_FingerID, int> fingers;
    // The finger that drives the primaryTouch controls, or -1 while none does.
    SDL_FingerID primaryFinger = -1;
    bool quit = false;
    bool focused = true;
    bool touchPlugged = false;

    explicit State(const Window& w) : window(w) {}

    // A window position in points as a screen point: pixels from the bottom-left, y up.
    glm::vec2 ScreenPoint(float x, float y) const
    {
        // The lower bound of 1 prevents a division by zero when the window reports no size. With
        // an 800x600 window and a 1600x1200 screen the scale is 2, so (100, 50) becomes (200,
        // 1100).
        const glm::vec2 windowSize = glm::max(glm::vec2(window.size()), glm::vec2(1.0f));
        const glm::vec2 scale = Screen::size() / windowSize;
        return {x * scale.x, Screen::size().y - y * scale.y};
    }

    void Handle(const SDL_Event& e);
    void HandleWindow(const SDL_WindowEvent& e);
    void HandleMouseButton(const SDL_MouseButtonEvent& e, bool down);
    void HandleFinger(const SDL_TouchFingerEvent& e);
    void PlugTouch();
    void AddGamepad(int index);
    void RemoveGamepad(SDL_JoystickID id);
    void SetGamepad(Gamepad& pad, const std::string& control, glm::vec2 value);
    void HandleAxis(const SDL_ControllerAxisEvent& e);
};

EventPump::EventPump(const Window& window) : state_(std::make_unique<State>(window))
{
    // A failure here costs only a warning: the keyboard and mouse are still added below.
    if (SDL_InitSubSystem(kSubsystems) != 0) Log::Warning("input: no controllers: {}", SDL_GetError());
    InputSystem::AddDevice(state_->keyboard);
    InputSystem::AddDevice(state_->mouse);
    // The touchscreen is plugged in when the machine reports one, or at its first touch.
    if (SDL_GetNumTouchDevices() > 0) state_->PlugTouch();
    // ScreenPoint scales by the screen size, so it is set before the first event is handled; later
    // changes arrive through HandleWindow.
    Screen::SetSize(window.drawableSize().x, window.drawableSize().y);
    SDL_StartTextInput();
    // Controllers attached before start arrive as added events on the first pump.
}

EventPump::~EventPump()
{
    // Each RemoveGamepad call erases its map entry, so the loop takes the first one again until
    // none is left. The controllers are closed before their SDL subsystem is shut down.
    SDL_StopTextInput();
    while (!state_->gamepads.empty()) state_->RemoveGamepad(state_->gamepads.begin()->first);
    InputSystem::RemoveDevice(state_->keyboard.get());
    InputSystem::RemoveDevice(state_->mouse.get());
    InputSystem::RemoveDevice(state_->touch.get());
    SDL_QuitSubSystem(kSubsystems);
}

void EventPump::Pump()
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) state_->Handle(e);
}

bool EventPump::quitRequested() const { return state_->quit; }

bool EventPump::focused() const { return state_->focused; }

ControlDevice& EventPump::keyboard() { return *state_->keyboard; }

PointerDevice& EventPump::mouse() { return *state_->mouse; }

PointerDevice& EventPump::touchscreen() { return *state_->touch; }

void EventPump::State::Handle(const SDL_Event& e)
{
    // Read anew for each event, so a lock made while handling one event already applies to the
    // next in the same pump.
    const bool locked = Cursor::lockState() == Cursor::LockMode::Locked;
    switch (e.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_WINDOWEVENT: HandleWindow(e.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Comes before the repeat check so that holding backspace keeps deleting text, while the
        // keyboard control sees just the first press.
        if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) EventSystem::Backspace();
        if (e.key.repeat) break;
        // Keys without a control name stop here; their text still arrives separately as
        // SDL_TEXTINPUT.
        if (std::string_view name = SdlControlNames::Key(e.key.keysym.scancode); !name.empty())
            keyboard->SetButton(std::string(name), e.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT: EventSystem::TextInput(e.text.text); break;
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events under this id. Skipping them keeps a finger,
        // already handled by HandleFinger, from acting as the mouse too.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Added before the lock check, so relative movement still gets through with a locked
        // cursor while the position stays where it was. SDL's y grows downwards, hence the minus
        // sign.
        mouse->AddDelta("delta", {static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel)});
        if (locked) break;
        mouse->SetControl("position", ScreenPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        EventSystem::MouseMove(ScreenPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN: HandleMouseButton(e.button, true); break;
    case SDL_MOUSEBUTTONUP: HandleMouseButton(e.button, false); break;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // The wheel is stored as a whole and per axis. A single-axis control carries its number in
        // x, so scroll/y has the vertical amount there as well.
        mouse->AddDelta("scroll", {e.wheel.preciseX, e.wheel.preciseY});
        mouse->AddDelta("scroll/x", {e.wheel.preciseX, 0.0f});
        mouse->AddDelta("scroll/y", {e.wheel.preciseY, 0.0f});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(e.tfinger); break;
    // For an added controller, which is a device index; for a removed one it is the joystick
    // instance id, the key of gamepads. The two are not interchangeable.
    case SDL_CONTROLLERDEVICEADDED: AddGamepad(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: RemoveGamepad(e.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: HandleAxis(e.caxis); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Events from a controller that is not in the map, such as one that failed to open, are
        // dropped.
        if (auto it = gamepads.find(e.cbutton.which); it != gamepads.end()) {
            auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            if (std::string_view name = SdlControlNames::Button(button); !name.empty())
                SetGamepad(it->second, std::string(name), {e.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f, 0.0f});
        }
        break;
    default: break;
    }
}

void EventPump::State::HandleWindow(const SDL_WindowEvent& e)
{
    // Events of other windows must not close, resize or unfocus the game.
    if (e.windowID != window.id()) return;
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: quit = true; break;
    // Takes the drawable size in pixels, which can exceed the window's size in points on
    // high-density displays.
    case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::SetSize(window.drawableSize().x, window.drawableSize().y); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
    default: break;
    }
}

void EventPump::State::HandleMouseButton(const SDL_MouseButtonEvent& e, bool down)
{
    if (e.which == SDL_TOUCH_MOUSEID) return;
    const char* control = nullptr;
    PointerButton button = PointerButton::Left;
    // Further buttons, such as the side buttons of a mouse, return here and reach neither the
    // device nor the UI.
    switch (e.button) {
    case SDL_BUTTON_LEFT: control = "leftButton"; break;
    case SDL_BUTTON_RIGHT: control = "rightButton", button = PointerButton::Right; break;
    case SDL_BUTTON_MIDDLE: control = "middleButton", button = PointerButton::Middle; break;
    default: return;
    }
    // The device gets presses and releases whether or not the cursor is locked; just the UI calls
    // below depend on the lock.
    mouse->SetButton(control, down);
    // A locked cursor sits in the middle of the view: its buttons play, they do not press the UI.
    if (Cursor::lockState() == Cursor::LockMode::Locked) {
        if (down) EventSystem::MouseDownUnseen(button);
        return;
    }
    const glm::vec2 point = ScreenPoint(static_cast<float>(e.x), static_cast<float>(e.y));
    if (down) EventSystem::MouseDown(point, button);
    else EventSystem::MouseUp(point, button);
}

// The flag makes repeated calls harmless: HandleFinger calls this for each event, yet the device
// is added once.
void EventPump::State::PlugTouch()
{
    if (touchPlugged) return;
    touchPlugged = true;
    InputSystem::AddDevice(touch);
}

void EventPump::State::HandleFinger(const SDL_TouchFingerEvent& e)
{
    PlugTouch();
    // SDL gives finger positions as fractions of the window, so they are turned into points first.
    // In an 800x600 window with a 1600x1200 screen, (0.5, 0.25) becomes (400, 150) and then (800,
    // 900).
    const glm::vec2 windowSize(window.size());
    const glm::vec2 point = ScreenPoint(e.x * windowSize.x, e.y * windowSize.y);
    if (e.type == SDL_FINGERDOWN) {
        // Picks the lowest free number: with 0 and 2 down, a new finger becomes 1.
        int id = 0;
        while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
        fingers[e.fingerId] = id;
        // A finger becomes primary only when it lands while there is no primary. When the primary
        // lifts, fingers still down are not promoted.
        if (primaryFinger < 0) primaryFinger = e.fingerId;
    }
    auto it = fingers.find(e.fingerId);
    // A move or lift without a known finger down is ignored.
    if (it == fingers.end()) return;
    const int finger = it->second;
    // Taken before the switch, because lifting the finger resets primaryFinger.
    const bool primary = e.fingerId == primaryFinger;
    if (primary) {
        touch->SetControl("primaryTouch/position", point);
        // The movement gets the same scaling as the position but no origin shift, and its y is
        // negated to point up.
        touch->AddDelta("primaryTouch/delta",
                        glm::vec2(e.dx * windowSize.x, -e.dy * windowSize.y) * Screen::size() / glm::max(windowSize, glm::vec2(1.0f)));
    }
    switch (e.type) {
    case SDL_FINGERDOWN:
        // The position was written above, so whoever reacts to the press finds the new place and
        // not that of the previous touch.
        if (primary) touch->SetButton("primaryTouch/press", true);
        EventSystem::TouchBegan(finger, point);
        break;
    case SDL_FINGERMOTION: EventSystem::TouchMoved(finger, point); break;
    // Handle sends just three event types here, so this is SDL_FINGERUP.
    default:
        if (primary) {
            touch->SetButton("primaryTouch/press", false);
            primaryFinger = -1;
        }
        EventSystem::TouchEnded(finger, point);
        // The number becomes free for a new finger only after the UI was told that this touch
        // ended.
        fingers.erase(it);
        break;
    }
}

void EventPump::State::AddGamepad(int index)
{
    // Takes a device index, valid for opening; from then on the controller is known by its
    // instance id.
    SDL_GameController* controller = SDL_GameControllerOpen(index);
    if (!controller) {
        Log::Warning("input: controller {} cannot be opened: {}", index, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL counts opens of the same controller, so this close gives back the extra one and leaves
    // the existing entry's handle usable.
    if (gamepads.contains(id)) {
        SDL_GameControllerClose(controller);
        return;
    }
    Gamepad& pad = gamepads[id];
    pad.controller = controller;
    pad.device = std::make_shared<ControlDevice>(InputDevice::Kind::Gamepad);
    InputSystem::AddDevice(pad.device);
    const char* name = SDL_GameControllerName(controller);
    Log::Debug("input: controller '{}' attached", name ? name : "unnamed");
}

// Does nothing for an unknown id. The device is unplugged and the handle closed before the erase,
// which destroys the entry holding both.
void EventPump::State::RemoveGamepad(SDL_JoystickID id)
{
    auto it = gamepads.find(id);
    if (it == gamepads.end()) return;
    InputSystem::RemoveDevice(it->second.device.get());
    SDL_GameControllerClose(it->second.controller);
    gamepads.erase(it);
    Log::Debug("input: a controller was removed");
}

// Writes a control only when it changes, so a resting stick's noise does not count as gamepad use.
void EventPump::State::SetGamepad(Gamepad& pad, const std::string& control, glm::vec2 value)
{
    // A control without an entry is always written, even with zero. Exact comparison is enough at
    // rest, since Stick returns exactly zero throughout the deadzone.
    auto it = pad.last.find(control);
    if (it != pad.last.end() && it->second == value) return;
    pad.last[control] = value;
    pad.device->SetControl(control, value);
}

// An axis event carries one axis, but the deadzone applies to the stick's whole vector, so either
// axis of a stick reads both current values from SDL. Triggers use the event's own value.
void EventPump::State::HandleAxis(const SDL_ControllerAxisEvent& e)
{
    auto it = gamepads.find(e.which);
    if (it == gamepads.end()) return;
    Gamepad& pad = it->second;
    auto axis = [&](SDL_GameControllerAxis a) { return SDL_GameControllerGetAxis(pad.controller, a); };
    switch (e.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
        SetGamepad(pad, "leftStick", Stick(axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY)));
        break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
    case SDL_CONTROLLER_AXIS_RIGHTY:
        SetGamepad(pad, "rightStick", Stick(axis(SDL_CONTROLLER_AXIS_RIGHTX), axis(SDL_CONTROLLER_AXIS_RIGHTY)));
        break;
    // Triggers have no deadzone; negative readings count as released.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: SetGamepad(pad, "leftTrigger", {std::max(Axis(e.value), 0.0f), 0.0f}); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: SetGamepad(pad, "rightTrigger", {std::max(Axis(e.value), 0.0f), 0.0f}); break;
    default: break;
    }
}

} // namespace engine

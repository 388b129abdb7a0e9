/*
 * Keeps one process-wide state of plugged devices and enabled actions, and answers control queries
 * from it. Adding a device hooks Update to the frame start; Update then refreshes devices before
 * actions, so actions read this frame's values. Reads by path or by action name scan all devices
 * and keep the longest vector. Actions enter and leave the list through the private Register and
 * Unregister.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Loop.h"
#include "engine/input/ControlDevice.h"
#include "engine/input/InputAction.h"
#include "engine/input/ScriptedDevice.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {

namespace {
// Value length from which a control counts as pressed; one threshold serves press and release.
constexpr float kPressPoint = 0.5f;

struct State {
    std::vector<std::shared_ptr<InputDevice>> devices;
    // Not owned: an action has to unregister before it is destroyed, or Update would follow a
    // dangling pointer.
    std::vector<InputAction*> actions;
    std::shared_ptr<ScriptedDevice> scripted;
    std::shared_ptr<ControlDevice> onScreen;
    Event<const InputDevice&> deviceEvent;
    Connection frameHook;
};

// Never freed: actions held by cached assets unregister during static destruction.
State& state()
{
    // The shutdown handler is registered once, with the first use of the state. It leaves the
    // actions list alone and drops the frame hook, which the next AddDevice connects again.
    static State* s = [] {
        // A new run plugs its devices in again; the enabled actions stay with the assets that hold them.
        Loop::AtShutdown([] {
            State& kept = state();
            kept.devices.clear();
            kept.scripted.reset();
            kept.onScreen.reset();
            kept.deviceEvent.Clear();
            kept.frameHook.Disconnect();
        });
        return new State();
    }();
    return *s;
}
} // namespace

void InputSystem::AddDevice(std::shared_ptr<InputDevice> device)
{
    if (!device) return;
    Hook();
    state().devices.push_back(std::move(device));
}

void InputSystem::RemoveDevice(const InputDevice* device)
{
    std::erase_if(state().devices, [device](const auto& d) { return d.get() == device; });
}

const std::vector<std::shared_ptr<InputDevice>>& InputSystem::devices() { return state().devices; }

bool InputSystem::HasDevice(InputDevice::Kind kind)
{
    return std::any_of(state().devices.begin(), state().devices.end(), [kind](const auto& d) { return d->kind() == kind; });
}

ScriptedDevice& InputSystem::Scripted()
{
    State& s = state();
    if (!s.scripted) {
        s.scripted = std::make_shared<ScriptedDevice>();
        AddDevice(s.scripted);
    }
    return *s.scripted;
}

ControlDevice& InputSystem::OnScreen()
{
    State& s = state();
    if (!s.onScreen) {
        s.onScreen = std::make_shared<ControlDevice>(InputDevice::Kind::OnScreen);
        AddDevice(s.onScreen);
    }
    return *s.onScreen;
}

glm::vec2 InputSystem::ReadControl(std::string_view path, bool previous)
{
    glm::vec2 best(0.0f);
    // Malformed paths read as zero rather than failing.
    if (path.size() < 3 || path.front() != '<') return best;
    auto close = path.find(">/");
    if (close == std::string_view::npos) return best;
    // For "<Gamepad>/leftStick", close is 8, so the layout is "Gamepad" and the control starts at
    // index 10.
    std::string_view layout = path.substr(1, close - 1);
    std::string_view control = path.substr(close + 2);
    for (const auto& device : state().devices) {
        if (InputDevice::LayoutName(device->kind()) != layout) continue;
        // The comparison is strict, so on equal strength the device added first wins.
        if (auto v = device->ReadControl(control, previous); v && glm::length(*v) > glm::length(best)) best = *v;
    }
    return best;
}

glm::vec2 InputSystem::ReadDirect(std::string_view action)
{
    glm::vec2 best(0.0f);
    for (const auto& device : state().devices)
        if (auto v = device->ReadAction(action); v && glm::length(*v) > glm::length(best)) best = *v;
    return best;
}

bool InputSystem::GetKey(std::string_view path) { return glm::length(ReadControl(path)) >= kPressPoint; }

// Going from 0.3 in the previous frame to 0.6 now crosses 0.5 and counts as down; 0.6 to 0.8 does
// not.
bool InputSystem::GetKeyDown(std::string_view path) { return GetKey(path) && glm::length(ReadControl(path, true)) < kPressPoint; }

bool InputSystem::GetKeyUp(std::string_view path) { return !GetKey(path) && glm::length(ReadControl(path, true)) >= kPressPoint; }

Event<const InputDevice&>& InputSystem::deviceEvent() { return state().deviceEvent; }

void InputSystem::NotifyDeviceEvent(const InputDevice& device) { state().deviceEvent.Raise(device); }

void InputSystem::Update()
{
    State& s = state();
    // Works on copies, because an update may add or remove entries and invalidate iterators of the
    // live lists.
    auto devices = s.devices;
    for (const auto& device : devices) device->Update();
    auto actions = s.actions;
    // An action unregistered by an earlier one in this pass may be gone, so its pointer is looked
    // up in the live list before use. Actions registered during the pass wait for the next frame.
    for (InputAction* action : actions)
        if (std::find(s.actions.begin(), s.actions.end(), action) != s.actions.end()) action->Update();
}

void InputSystem::Hook()
{
    State& s = state();
    // Connects only when not connected; a second connection would run Update twice per frame.
    if (!s.frameHook.connected()) s.frameHook = Loop::frameStarted().Connect(&InputSystem::Update);
}

void InputSystem::Register(InputAction* action) { state().actions.push_back(action); }

InputAction* InputSystem::FindEnabledAction(std::string_view name)
{
    for (InputAction* action : state().actions)
        if (action->name == name) return action;
    return nullptr;
}

void InputSystem::Unregister(InputAction* action) { std::erase(state().actions, action); }

} // namespace engine

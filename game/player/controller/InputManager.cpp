/*
 * Turns the named actions of an input asset into look, zoom, rotation and item-slot values.
 * OnStart looks up each action once and enables it, and later reads go through those cached
 * pointers. Until then, or when an action is missing, vectors read as zero and buttons as not
 * pressed. The current manager and the gamepad flag are static, so they are shared by all
 * instances.
 */
#include "game/player/controller/InputManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace Trekkor {

const std::map<std::string, std::string>& InputManager::keyNames()
{
    static const std::map<std::string, std::string> names = {
        {"<Mouse>/leftButton", "<sprite index=0>"},   {"<Mouse>/rightButton", "<sprite index=1>"},
        {"<Mouse>/middleButton", "<sprite index=2>"}, {"<Keyboard>/leftCtrl", "Left Control"},
        {"<Keyboard>/leftShift", "Left Shift"},       {"<Keyboard>/leftAlt", "Left Alt"},
        {"<Keyboard>/rightCtrl", "Right Control"},    {"<Keyboard>/rightShift", "Right Shift"},
        {"<Keyboard>/rightAlt", "Right Alt"},         {"<Keyboard>/leftArrow", "Left Arrow"},
        {"<Keyboard>/rightArrow", "Right Arrow"},     {"<Keyboard>/upArrow", "Up Arrow"},
        {"<Keyboard>/downArrow", "Down Arrow"}};
    return names;
}

glm::vec2 InputManager::GetLookInput(bool allowInvert) const
{
    glm::vec2 look = disableMouseLook ? glm::vec2(0.0f) : GetMouseLookRaw();
    // An exact zero means the mouse is still or disabled, and only then does the controller count;
    // the two inputs are never added together.
    if (look.x * look.x + look.y * look.y == 0.0f) look = GetControllerLookRaw();
    if (allowInvert && invertVerticalLook) look.y = -look.y;
    return look;
}

bool InputManager::LookIsGamepad() const
{
    glm::vec2 v = GetControllerLookRaw();
    return v.x * v.x + v.y * v.y > 0.0f;
}

float InputManager::GetInvestigateZoomInput() const { return Value(ActionNames::InvestigateZoom).x; }

glm::vec2 InputManager::GetInvestigateRotationInput(bool allowInvert) const
{
    glm::vec2 v = Value(ActionNames::InvestigateRotation);
    if (allowInvert && invertVerticalLook) v.y = -v.y;
    return v;
}

int InputManager::GetSelectItemInput() const
{
    // Relies on the nine item select ids being consecutive in the enum: Item1Select + 3 is slot 4.
    // If several perform in one frame, the lowest slot wins.
    for (int i = 0; i < 9; ++i)
        if (WasPerformed(static_cast<ActionNames::Id>(ActionNames::Item1Select + i))) return i + 1;
    return -1;
}

void InputManager::SetActiveAllControls(bool active)
{
    for (engine::InputAction* a : actions_)
        if (a) active ? a->Enable() : a->Disable();
}

void InputManager::OnCreate() { instance_ = this; }

void InputManager::OnStart()
{
    // The flag changes only when a device event arrives, so between events it keeps the kind of
    // the last device.
    deviceListener_ = engine::InputSystem::deviceEvent().Connect(
        this, [](const engine::InputDevice& device) { isGamepad_ = device.kind() == engine::InputDevice::Kind::Gamepad; });
    if (!inputActions) engine::Log::Warning("input manager '{}' has no action asset: every action reads idle", name());
    // The enum value indexes both arrays, so the ids and the names must stay in the same order, or
    // an id would fetch another action.
    for (int i = 0; i < ActionNames::Count; ++i) actions_[i] = inputActions ? inputActions->FindAction(ActionNames::names[i]) : nullptr;
    SetActiveAllControls(true);
}

void InputManager::OnDestroyed()
{
    deviceListener_.Disconnect();
    // A newer manager may already have registered itself in OnCreate; the check keeps this one
    // from clearing that entry.
    if (instance_ == this) instance_.Reset();
}

void InputManager::Register()
{
    engine::TypeRegistry::Component<InputManager>("Trekkor::InputManager")
        .Field("inputActions", &InputManager::inputActions)
        .Field("invertVerticalLook", &InputManager::invertVerticalLook)
        .Field("disableMouseLook", &InputManager::disableMouseLook)
        .Method("SetActiveAllControls", &InputManager::SetActiveAllControls);
}

} // namespace Trekkor

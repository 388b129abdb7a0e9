/*
 * Sets a group of objects active or inactive by whether a touchscreen exists at start, then
 * listens for device events.
 */
#include "game/ui/widgets/TouchControlsVisibility.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"

void TouchControlsVisibility::Register()
{
    engine::TypeRegistry::Component<TouchControlsVisibility>("TouchControlsVisibility").Field("objects", &TouchControlsVisibility::objects);
}

void TouchControlsVisibility::OnStart()
{
    Show(engine::InputSystem::HasDevice(engine::InputDevice::Kind::Touchscreen));
    // This listener only shows the controls; nothing here hides them after the start.
    deviceListener_ = engine::InputSystem::deviceEvent().Connect(this, [this](const engine::InputDevice& device) {
        if (device.kind() == engine::InputDevice::Kind::Touchscreen) Show(true);
    });
}

// The callback holds this, so it must not outlive the component.
void TouchControlsVisibility::OnDestroyed() { deviceListener_.Disconnect(); }

void TouchControlsVisibility::Show(bool shown)
{
    for (const auto& object : objects)
        if (object) object->SetActive(shown);
}

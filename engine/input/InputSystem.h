#pragma once
#include "engine/core/Event.h"
#include "engine/input/InputDevice.h"

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class ControlDevice;
class InputAction;
class ScriptedDevice;

// The devices and the enabled actions. At the start of every frame (before its physics steps)
// each device latches its state, then every enabled action reads its bindings.
class InputSystem {
public:
    // Plugs a device in.
    static void AddDevice(std::shared_ptr<InputDevice> device);
    // Unplugs a device.
    static void RemoveDevice(const InputDevice* device);
    // The plugged devices in the order they were added.
    static const std::vector<std::shared_ptr<InputDevice>>& devices();
    // True while a device of that kind is plugged in.
    static bool HasDevice(InputDevice::Kind kind);
    // The scripted device, plugged in on first use.
    static ScriptedDevice& Scripted();
    // The device the on-screen sticks and buttons write ("<OnScreen>/..."), plugged in on first use.
    static ControlDevice& OnScreen();

    // The value of a control path ("<Keyboard>/space") this frame, or the frame before; the
    // strongest among devices of that layout, zero when none has the control.
    static glm::vec2 ReadControl(std::string_view path, bool previous = false);
    // The strongest value that devices give the named action directly (the scripted device).
    static glm::vec2 ReadDirect(std::string_view action);
    // True while the key or button at the path is down.
    static bool GetKey(std::string_view path);
    // True in the frame the key or button at the path went down.
    static bool GetKeyDown(std::string_view path);
    // True in the frame the key or button at the path went up.
    static bool GetKeyUp(std::string_view path);

    // The first enabled action of the name, or null.
    static InputAction* FindEnabledAction(std::string_view name);
    // Raised for every input event, naming the device it came from.
    static Event<const InputDevice&>& deviceEvent();
    // Reports an event of a device (devices call this when their input changes).
    static void NotifyDeviceEvent(const InputDevice& device);
    // Latches the devices and updates the enabled actions (runs at the start of each frame).
    static void Update();

private:
    static void Hook();
    static void Register(InputAction* action);
    static void Unregister(InputAction* action);

    friend class InputAction;
};

} // namespace engine

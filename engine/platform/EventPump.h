#pragma once
#include <memory>

namespace engine {

class ControlDevice;
class PointerDevice;
class Window;

// Drains the window system's events once a frame into the input devices (keyboard, mouse,
// each game controller, touchscreen) and the UI's pointer and text input, and notices when the
// player closes the window. The mouse reaches the UI while the cursor is not locked. Plugs its
// devices in when made and unplugs them when destroyed.
class EventPump {
public:
    // Starts listening for the window's events and opens the controllers already attached.
    explicit EventPump(const Window& window);
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;
    // Unplugs the devices and closes the controllers.
    ~EventPump();

    // Handles every waiting event; runs once per frame before the frame's input update.
    void Pump();
    // True once the window was closed or the process was asked to stop.
    bool quitRequested() const;
    // True while the window has the keyboard focus.
    bool focused() const;
    // The keyboard ("<Keyboard>/...").
    ControlDevice& keyboard();
    // The mouse ("<Mouse>/...").
    PointerDevice& mouse();
    // The touchscreen ("<Touchscreen>/...").
    PointerDevice& touchscreen();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine

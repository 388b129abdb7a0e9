#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

// Shows the on-screen touch controls only where a touchscreen is: hidden on a plain PC, shown
// when the machine has a touchscreen or the player first touches the screen.
class TouchControlsVisibility : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The touch controls switched together.
    std::vector<engine::Ref<engine::GameObject>> objects;

protected:
    // Runs when the scene starts the component: shows the controls when a touchscreen is plugged in.
    void OnStart() override;
    // Runs when the component goes: stops listening to the input devices.
    void OnDestroyed() override;

private:
    void Show(bool shown);
    engine::Connection deviceListener_;
};

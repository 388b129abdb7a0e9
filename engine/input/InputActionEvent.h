#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {

// Raises its event list in each frame that the named enabled input action performs (a button's
// press), so scene data binds actions to methods.
class InputActionEvent : public Behaviour {
public:
    // The action's name ("Inventory").
    std::string actionName;
    // Raised when the action performs.
    EventList<> onPerformed;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs once per frame: raises onPerformed when the action performed this frame.
    void OnUpdate() override;
};

} // namespace engine

#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {

// Lets scene data and play scripts drive the scripted input device by calling methods by name.
class ScriptedInput : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Holds a button action down until released.
    void Press(const std::string& action);
    // Lets an action go.
    void Release(const std::string& action);
    // Holds a button action down for one frame.
    void Tap(const std::string& action);
    // Holds a button action down for the given seconds.
    void Hold(const std::string& action, float seconds);
    // Gives a value action a 2-D value (zero releases it).
    void SetValue(const std::string& action, float x, float y);
    // Releases every action.
    void ReleaseAll();
};

} // namespace engine

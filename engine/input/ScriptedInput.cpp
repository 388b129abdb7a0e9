/*
 * Forwards to the one device that InputSystem::Scripted returns, so all components of this type
 * share its commands: ReleaseAll on one also lets go of what another pressed.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/content/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedDevice.h"

namespace engine {

// The first call of a run may also create and plug in the device.
void ScriptedInput::Press(const std::string& action) { InputSystem::Scripted().Press(action); }
void ScriptedInput::Release(const std::string& action) { InputSystem::Scripted().Release(action); }
void ScriptedInput::Tap(const std::string& action) { InputSystem::Scripted().Tap(action); }
void ScriptedInput::Hold(const std::string& action, float seconds) { InputSystem::Scripted().Hold(action, seconds); }
void ScriptedInput::SetValue(const std::string& action, float x, float y) { InputSystem::Scripted().SetValue(action, {x, y}); }
void ScriptedInput::ReleaseAll() { InputSystem::Scripted().ReleaseAll(); }

void ScriptedInput::Register()
{
    // These strings are the names content calls the methods by; renaming one breaks the data that
    // uses it.
    TypeRegistry::Component<ScriptedInput>("ScriptedInput")
        .Method("Press", &ScriptedInput::Press)
        .Method("Release", &ScriptedInput::Release)
        .Method("Tap", &ScriptedInput::Tap)
        .Method("Hold", &ScriptedInput::Hold)
        .Method("SetValue", &ScriptedInput::SetValue)
        .Method("ReleaseAll", &ScriptedInput::ReleaseAll);
}

} // namespace engine

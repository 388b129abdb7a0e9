/*
 * Calls the static Register of each input type in turn. A new input type that content should be
 * able to name needs its own call here, since defining its Register alone adds nothing.
 */
#include "engine/input/RegisterInputTypes.h"

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionEvent.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

void RegisterInputTypes()
{
    InputAction::Register();
    InputActionAsset::Register();
    InputActionEvent::Register();
    InputActionMap::Register();
    InputBinding::Register();
    OnScreenButton::Register();
    OnScreenStick::Register();
    ScriptedInput::Register();
}

} // namespace engine

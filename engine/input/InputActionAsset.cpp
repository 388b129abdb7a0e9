/*
 * Finds actions by name across an asset's maps and switches them all on or off together.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

InputAction* InputActionAsset::FindAction(std::string_view name)
{
    std::string_view map;
    // "Player/Jump" splits at the first slash into map "Player" and action "Jump"; without a slash
    // the map stays empty and the maps are searched in order until one matches.
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        map = name.substr(0, slash);
        name = name.substr(slash + 1);
    }
    for (InputActionMap& m : maps) {
        if (!map.empty() && m.name != map) continue;
        if (InputAction* action = m.FindAction(name)) return action;
    }
    return nullptr;
}

void InputActionAsset::SetEnabled(bool enabled)
{
    for (InputActionMap& m : maps)
        for (InputAction& action : m.actions) enabled ? action.Enable() : action.Disable();
}

void InputActionAsset::Register() { TypeRegistry::Asset<InputActionAsset>("InputActionAsset").Field("maps", &InputActionAsset::maps); }

} // namespace engine

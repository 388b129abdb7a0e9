/*
 * Searches a map's actions by exact name and registers the map as a content record.
 */
#include "engine/input/InputActionMap.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

InputAction* InputActionMap::FindAction(std::string_view actionName)
{
    // The first match wins; the pointer goes stale when the vector reallocates.
    for (InputAction& action : actions)
        if (action.name == actionName) return &action;
    return nullptr;
}

void InputActionMap::Register()
{
    TypeRegistry::Record<InputActionMap>("InputActionMap").Field("name", &InputActionMap::name).Field("actions", &InputActionMap::actions);
}

} // namespace engine

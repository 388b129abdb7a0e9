#pragma once
#include "engine/content/DataAsset.h"
#include "engine/input/InputActionMap.h"

#include <string_view>
#include <vector>

namespace engine {

// An action-map asset: {"type": "InputActionAsset", "fields": {"maps": [{"name", "actions": [...]}]}}.
class InputActionAsset : public DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();
    // The asset's maps.
    std::vector<InputActionMap> maps;

    // The action named "Action" (first map that has it) or "Map/Action"; null when there is none.
    InputAction* FindAction(std::string_view name);
    // Enables or disables every action of every map.
    void SetEnabled(bool enabled);
};

} // namespace engine

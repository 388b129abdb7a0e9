#pragma once
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

// Two lists of scene objects switched together: one follows a state, the other its opposite.
struct ObjectsToActivateDeactivate {
    // Adds the type to the content registry.
    static void Register();

    // Objects active while the state is true.
    std::vector<engine::Ref<engine::GameObject>> toActivate;
    // Objects active while the state is false.
    std::vector<engine::Ref<engine::GameObject>> toDeactivate;

    // Sets every object of toActivate active to the state and every object of toDeactivate to the opposite.
    void Apply(bool state) const;
};

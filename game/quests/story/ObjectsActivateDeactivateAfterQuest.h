#pragma once
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

// Two lists of scene objects switched together when a quest is done: the first shows, the second hides.
struct ObjectsActivateDeactivateAfterQuest {
    // Adds the type to the content registry.
    static void Register();

    // Active once the quest is done.
    std::vector<engine::Ref<engine::GameObject>> activateAfterQuest;
    // Active until the quest is done.
    std::vector<engine::Ref<engine::GameObject>> deactivateAfterQuest;

    // Sets the first list active = done and the second active = not done (missing objects skipped).
    void SetAfterQuestState(bool done) const;
    // Deactivates every set object of both lists.
    void DeactivateAll() const;
};

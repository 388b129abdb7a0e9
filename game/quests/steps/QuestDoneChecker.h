#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

// Shows objects once the given quests are all claimed, and hides them until then.
class QuestDoneChecker : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Check once the scene's saved state has loaded.
    bool checkOnStart = false;
    // The quests that must all be claimed; none counts as all.
    std::vector<std::string> questToCheckIsCompleted;
    // The objects shown or hidden.
    std::vector<engine::Ref<engine::GameObject>> gameobjectsToActivate;

    // Activates every set object when every quest is claimed, else deactivates them.
    void CheckQuestsCompleted();

protected:
    // Runs when the scene starts the checker: with checkOnStart, checks once the game manager has loaded
    // (at once in a scene without one).
    void OnStart() override;
};

/*
 * Switches two object lists in opposite directions according to whether a quest is done, or
 * switches both off.
 */
#include "game/quests/story/ObjectsActivateDeactivateAfterQuest.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace {

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active)
{
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

} // namespace

void ObjectsActivateDeactivateAfterQuest::Register()
{
    engine::TypeRegistry::Record<ObjectsActivateDeactivateAfterQuest>("ObjectsActivateDeactivateAfterQuest")
        .Field("activateAfterQuest", &ObjectsActivateDeactivateAfterQuest::activateAfterQuest)
        .Field("deactivateAfterQuest", &ObjectsActivateDeactivateAfterQuest::deactivateAfterQuest);
}

// The second list is applied last, so an object in both lists ends up active only while the quest
// is not done.
void ObjectsActivateDeactivateAfterQuest::SetAfterQuestState(bool done) const
{
    SetAll(activateAfterQuest, done);
    SetAll(deactivateAfterQuest, !done);
}

void ObjectsActivateDeactivateAfterQuest::DeactivateAll() const
{
    SetAll(activateAfterQuest, false);
    SetAll(deactivateAfterQuest, false);
}

/*
 * Shows or hides a group of objects by one test over a list of quests. The test runs from OnStart
 * when asked for, or when something calls CheckQuestsCompleted, which is also registered by name.
 * Nothing here watches the quests, so a later claim takes effect only at the next check.
 */
#include "game/quests/steps/QuestDoneChecker.h"

#include "engine/content/TypeRegistry.h"
#include "game/core/GameManager.h"
#include "game/quests/model/QuestManager.h"

#include <algorithm>

void QuestDoneChecker::OnStart()
{
    if (!checkOnStart) return;
    if (!GameManager::HasInstance()) return CheckQuestsCompleted();
    // The wait may outlast this object, so the callback holds a Ref and tests it instead of
    // capturing this.
    engine::Ref<QuestDoneChecker> self(this);
    GameManager::WaitUntilInitialize([self] {
        if (self) self->CheckQuestsCompleted();
    });
}

void QuestDoneChecker::CheckQuestsCompleted()
{
    const QuestManager* quests = QuestManager::HasInstance() ? QuestManager::Instance() : nullptr;
    // all_of is true for an empty list, so the objects are then shown even without a quest
    // manager; with at least one ID listed and no manager, the result is false.
    const bool done = std::all_of(questToCheckIsCompleted.begin(), questToCheckIsCompleted.end(),
                                  [quests](const std::string& id) { return quests && quests->IsCompletedQuestClaimed(id); });
    for (const auto& object : gameobjectsToActivate)
        if (object) object->SetActive(done);
}

void QuestDoneChecker::Register()
{
    engine::TypeRegistry::Component<QuestDoneChecker>("QuestDoneChecker")
        .Field("checkOnStart", &QuestDoneChecker::checkOnStart)
        .Field("questToCheckIsCompleted", &QuestDoneChecker::questToCheckIsCompleted)
        .Field("gameobjectsToActivate", &QuestDoneChecker::gameobjectsToActivate)
        .Method("CheckQuestsCompleted", &QuestDoneChecker::CheckQuestsCompleted);
}

#include "game/quests/npc/NPCQuestScript.h"

#include "engine/content/TypeRegistry.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/npc/NPCQuestUtility.h"

void NPCQuestScript::Register()
{
    engine::TypeRegistry::Component<NPCQuestScript>("NPCQuestScript")
        .Field("storyID", &NPCQuestScript::storyID)
        .Field("startingQuestID", &NPCQuestScript::startingQuestID)
        .Field("questUtility", &NPCQuestScript::questUtility)
        .Field("hireNPCAtStart", &NPCQuestScript::hireNPCAtStart)
        .Field("hireNPCAfterFinalQuest", &NPCQuestScript::hireNPCAfterFinalQuest)
        .Field("onFinishQuest", &NPCQuestScript::onFinishQuest);
}

std::optional<std::string> NPCQuestScript::GetCurrQuestID() const
{
    if (!QuestManager::HasInstance()) return std::nullopt;
    const QuestData* record = QuestManager::Instance()->GetQuestDataOngoingProgress(startingQuestID);
    if (!record) return std::nullopt;
    return record->QuestID;
}

bool NPCQuestScript::IsQuestStarted() const
{
    const std::optional<std::string> id = GetCurrQuestID();
    return id && QuestManager::Instance()->IsQuestStarted(*id);
}

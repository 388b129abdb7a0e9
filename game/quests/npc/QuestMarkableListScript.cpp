/*
 * Registers itself as the scene's quest targets on creation and answers position lookups by a
 * linear search through the authored list.
 */
#include "game/quests/npc/QuestMarkableListScript.h"

#include "engine/content/TypeRegistry.h"
#include "game/quests/npc/QuestMarkableScript.h"

void QuestMarkableListScript::Register()
{
    engine::TypeRegistry::Component<QuestMarkableListScript>("QuestMarkableListScript")
        .Field("markableTargetsList", &QuestMarkableListScript::markableTargetsList);
}

void QuestMarkableListScript::OnCreate()
{
    SceneInstance::OnCreate();
    markablesJoin_.Join(this);
}

engine::Transform* QuestMarkableListScript::GetMarkablePos(MarkableTargetID target) const
{
    // Empty entries are skipped, and list order decides between two entries with the same ID.
    for (const auto& entry : markableTargetsList)
        if (entry && entry->markableIDEnum == target) return entry->transform();
    return nullptr;
}

/*
 * Exposes the target ID to scene data, where QuestMarkableListScript matches it during a lookup.
 */
#include "game/quests/npc/QuestMarkableScript.h"

#include "engine/content/TypeRegistry.h"

void QuestMarkableScript::Register()
{
    engine::TypeRegistry::Component<QuestMarkableScript>("QuestMarkableScript")
        .Field("markableIDEnum", &QuestMarkableScript::markableIDEnum);
}

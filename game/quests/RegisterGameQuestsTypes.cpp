#include "game/quests/RegisterGameQuestsTypes.h"

#include "game/quests/model/NPCIconData.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/model/QuestNPC.h"
#include "game/quests/model/QuestTable.h"

void RegisterGameQuestsTypes()
{
    NPCIconData::Register();
    QuestNPC::Register();
    QuestTable::Register();
    QuestManager::Register();
}

#include "game/quests/RegisterGameQuestsTypes.h"

#include "game/quests/dialogue/DialogueData.h"
#include "game/quests/dialogue/DialogueOption.h"
#include "game/quests/dialogue/DialogueOptionButtonScript.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/model/NPCIconData.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/model/QuestNPC.h"
#include "game/quests/model/QuestTable.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/npc/NPCQuestCanvasScript.h"
#include "game/quests/npc/NPCQuestMapIconScript.h"
#include "game/quests/npc/NPCQuestScript.h"
#include "game/quests/npc/NPCQuestUtility.h"

void RegisterGameQuestsTypes()
{
    NPCIconData::Register();
    QuestNPC::Register();
    QuestTable::Register();
    QuestManager::Register();
    DialogueData::Register();
    DialogueOption::Register();
    DialogueOptionButtonScript::Register();
    DialogueSceneInstance::Register();
    NPCQuestCanvasScript::Register();
    NPCQuestMapIconScript::Register();
    NPCQuestUtility::Register();
    NPCQuestScript::Register();
    NPCControllerScript::Register();
}

/*
 * Registers the quest types with the content registry by calling each type's own Register in one
 * fixed sequence. Each header included from the quest folders has its matching call below, and the
 * story types are handed to RegisterStoryTypes. A new type needs both its include and its call:
 * leaving out the call still compiles, but the type is then not registered from here.
 */
#include "game/quests/RegisterGameQuestsTypes.h"

#include "game/quests/cutscene/MultiNPCCutsceneDialogue.h"
#include "game/quests/cutscene/MultiNPCCutscenePos.h"
#include "game/quests/cutscene/MultiNPCCutsceneStuff.h"
#include "game/quests/cutscene/NPCRepeatableDialogScript.h"
#include "game/quests/cutscene/QuestDialogScript.h"
#include "game/quests/daily/DailyQuestContent.h"
#include "game/quests/daily/DailyQuestManager.h"
#include "game/quests/daily/DailyQuestObjective.h"
#include "game/quests/dialogue/DialogueData.h"
#include "game/quests/dialogue/DialogueOption.h"
#include "game/quests/dialogue/DialogueOptionButtonScript.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/journal/MiniQuestCard.h"
#include "game/quests/journal/MiniQuestCardDescription.h"
#include "game/quests/journal/QuestCard.h"
#include "game/quests/journal/QuestJournal.h"
#include "game/quests/journal/QuestJournalDailyQuestObjectiveCard.h"
#include "game/quests/mini/BountyMiniQuestData.h"
#include "game/quests/mini/DeliveryMiniQuestData.h"
#include "game/quests/mini/MiniQuestManager.h"
#include "game/quests/mini/NPCDeliveryReceiver.h"
#include "game/quests/mini/NPCMiniQuest.h"
#include "game/quests/model/NPCIconData.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/model/QuestNPC.h"
#include "game/quests/model/QuestTable.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/npc/NPCQuestCanvasScript.h"
#include "game/quests/npc/NPCQuestMapIconScript.h"
#include "game/quests/npc/NPCQuestScript.h"
#include "game/quests/npc/NPCQuestUtility.h"
#include "game/quests/npc/OnTriggerEnterNPCQuest.h"
#include "game/quests/npc/QuestMarkableListScript.h"
#include "game/quests/npc/QuestMarkableScript.h"
#include "game/quests/steps/AddMoneyExecution.h"
#include "game/quests/steps/AddRemoveItemExecution.h"
#include "game/quests/steps/BaseQuestExecution.h"
#include "game/quests/steps/DayNightExecution.h"
#include "game/quests/steps/GenericEventExecution.h"
#include "game/quests/steps/GiveItemInteractionChangeExecution.h"
#include "game/quests/steps/HaventStartedOrOnGoingExecution.h"
#include "game/quests/steps/IsNotInCutsceneExecution.h"
#include "game/quests/steps/ItemToAddRemove.h"
#include "game/quests/steps/NPCMoveExecution.h"
#include "game/quests/steps/NPCQuestIdlePosition.h"
#include "game/quests/steps/OnTriggerEnterEventQuest.h"
#include "game/quests/steps/OverrideAnimatorControllerExecution.h"
#include "game/quests/steps/PayMoneyInteractionChangeExecution.h"
#include "game/quests/steps/QuestDoneChecker.h"
#include "game/quests/steps/QuestExecutions.h"
#include "game/quests/steps/QuestInstantiateExecution.h"
#include "game/quests/steps/QuestSpawnPickablesExecution.h"
#include "game/quests/steps/TeleportObjectExecution.h"
#include "game/quests/story/RegisterStoryTypes.h"

// Keeps no state, so a second call would repeat each registration; calling it once is up to the
// caller.
void RegisterGameQuestsTypes()
{
    NPCIconData::Register();
    QuestNPC::Register();
    QuestTable::Register();
    QuestManager::Register();
    // DialogueData is registered ahead of MultiNPCCutsceneDialogue, which has a field of that
    // type.
    DialogueData::Register();
    DialogueOption::Register();
    DialogueOptionButtonScript::Register();
    DialogueSceneInstance::Register();
    NPCQuestCanvasScript::Register();
    NPCQuestMapIconScript::Register();
    NPCQuestUtility::Register();
    NPCQuestScript::Register();
    OnTriggerEnterNPCQuest::Register();
    QuestMarkableScript::Register();
    QuestMarkableListScript::Register();
    NPCControllerScript::Register();
    // The base of the quest steps goes first, followed by the individual executions; keep new
    // executions in this block.
    BaseQuestExecution::Register();
    AddMoneyExecution::Register();
    AddRemoveItemExecution::Register();
    DayNightExecution::Register();
    HaventStartedOrOnGoingExecution::Register();
    IsNotInCutsceneExecution::Register();
    GenericEventExecution::Register();
    GiveItemInteractionChangeExecution::Register();
    NPCMoveExecution::Register();
    OverrideAnimatorControllerExecution::Register();
    PayMoneyInteractionChangeExecution::Register();
    QuestInstantiateExecution::Register();
    QuestSpawnPickablesExecution::Register();
    TeleportObjectExecution::Register();
    // These are the remaining types from the steps folder: the ones here do not carry the
    // Execution suffix of the block above, but they need registering just the same.
    ItemToAddRemove::Register();
    NPCQuestIdlePosition::Register();
    QuestExecutions::Register();
    QuestDoneChecker::Register();
    OnTriggerEnterEventQuest::Register();
    MultiNPCCutscenePos::Register();
    // This call also registers the CamSwitchType enum, which is why that enum has no line of its
    // own here.
    MultiNPCCutsceneDialogue::Register();
    MultiNPCCutsceneStuff::Register();
    QuestDialogScript::Register();
    NPCRepeatableDialogScript::Register();
    // The daily quest types run from the objective through the content to the manager.
    DailyQuestObjective::Register();
    DailyQuestContent::Register();
    DailyQuestManager::Register();
    // The journal types come as a group, with the cards ahead of QuestJournal itself.
    QuestCard::Register();
    MiniQuestCardDescription::Register();
    MiniQuestCard::Register();
    QuestJournalDailyQuestObjectiveCard::Register();
    QuestJournal::Register();
    // Both mini quest data types precede the manager and the NPC components of the same folder.
    BountyMiniQuestData::Register();
    DeliveryMiniQuestData::Register();
    MiniQuestManager::Register();
    NPCMiniQuest::Register();
    NPCDeliveryReceiver::Register();
    // Story types keep their own list, so a new one belongs in RegisterStoryTypes and not in this
    // function.
    RegisterStoryTypes();
}

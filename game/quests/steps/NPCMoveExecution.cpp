/*
 * Starts an NPC's walk and leaves the follow-up to a callback given to MoveToTarget. On arrival
 * the callback raises the event and then runs the nested steps.
 */
#include "game/quests/steps/NPCMoveExecution.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/quests/steps/QuestExecutionsExtension.h"

void NPCMoveExecution::Execute(const Args& args)
{
    if (!npc) return;
    if (!npc->gameObject()->activeSelf()) npc->gameObject()->SetActive(true);
    // The callback holds this weak copy, which doesn't keep the flag alive: once the step is
    // destroyed, lock() gives null and the captured this is not touched. args is captured by value
    // because the caller's reference may be gone by then.
    std::weak_ptr<bool> alive = alive_;
    // With showText off the walk gets no texts and 3 seconds, whatever textSay and textDuration
    // hold.
    npc->MoveToTarget(moveToTrans.get(), showText ? textSay : std::vector<std::string>{}, showText ? textDuration : kDefaultTextDuration,
                      reactivateInteractionTrigger, reactivateGiveItemInteraction, [this, alive, args] {
                          if (alive.lock()) Arrived(args);
                      });
}

void NPCMoveExecution::Arrived(const Args& args)
{
    // Listeners run before the steps, so the steps' own tests already see what the listeners
    // changed.
    onNPCArrived.Invoke();
    QuestExecutionsExtension::ExecuteAll(onNPCArrivedExecution, args);
}

void NPCMoveExecution::Register()
{
    engine::TypeRegistry::Record<NPCMoveExecution>("NPCMoveExecution")
        .Base<BaseQuestExecution>()
        .Field("npc", &NPCMoveExecution::npc)
        .Field("moveToTrans", &NPCMoveExecution::moveToTrans)
        .Field("showText", &NPCMoveExecution::showText)
        .Field("textSay", &NPCMoveExecution::textSay)
        .Field("textDuration", &NPCMoveExecution::textDuration)
        .Field("reactivateInteractionTrigger", &NPCMoveExecution::reactivateInteractionTrigger)
        .Field("reactivateGiveItemInteraction", &NPCMoveExecution::reactivateGiveItemInteraction)
        .Field("onNPCArrived", &NPCMoveExecution::onNPCArrived)
        .Field("onNPCArrivedExecution", &NPCMoveExecution::onNPCArrivedExecution);
}

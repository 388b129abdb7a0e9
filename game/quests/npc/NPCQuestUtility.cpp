/*
 * Switches an NPC's quest pieces on and off and passes quest state on to its map icon. Each call
 * checks its own reference first, so an NPC that lacks a piece can go through the same sequence as
 * one that has it. The canvas, give-item and pay-money switches only toggle the piece's object,
 * while the map icon methods also choose a marker. No state is kept here: the result lives in the
 * pieces, and the slot requirement is written into the talk trigger.
 */
#include "game/quests/npc/NPCQuestUtility.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/player/interaction/OnTriggerPayMoney.h"
#include "game/quests/npc/NPCQuestCanvasScript.h"
#include "game/quests/npc/NPCQuestMapIconScript.h"
#include "game/quests/npc/OnTriggerEnterNPCQuest.h"

void NPCQuestUtility::Register()
{
    engine::TypeRegistry::Component<NPCQuestUtility>("NPCQuestUtility")
        .Field("interactionTrigger", &NPCQuestUtility::interactionTrigger)
        .Field("canvas", &NPCQuestUtility::canvas)
        .Field("cameraLookTarget", &NPCQuestUtility::cameraLookTarget)
        .Field("giveItemInteraction", &NPCQuestUtility::giveItemInteraction)
        .Field("payMoneyInteraction", &NPCQuestUtility::payMoneyInteraction)
        .Field("mapIcon", &NPCQuestUtility::mapIcon)
        .Method("SetQuestCanvas", &NPCQuestUtility::SetQuestCanvas)
        .Method("SetActiveGiveItemInteraction", &NPCQuestUtility::SetActiveGiveItemInteraction)
        .Method("SetActivePayMoneyInteraction", &NPCQuestUtility::SetActivePayMoneyInteraction)
        .Method("SetMapIcon", &NPCQuestUtility::SetMapIcon)
        .Method("SetMapIconAvailable", &NPCQuestUtility::SetMapIconAvailable)
        .Method("SetMapIconInactive", &NPCQuestUtility::SetMapIconInactive)
        .Method("SetEmptyInventorySlotRequired", &NPCQuestUtility::SetEmptyInventorySlotRequired);
}

void NPCQuestUtility::SetQuestCanvas(bool on)
{
    if (canvas) canvas->gameObject()->SetActive(on);
}

void NPCQuestUtility::SetActiveGiveItemInteraction(bool on)
{
    if (giveItemInteraction) giveItemInteraction->gameObject()->SetActive(on);
}

void NPCQuestUtility::SetActivePayMoneyInteraction(bool on)
{
    if (payMoneyInteraction) payMoneyInteraction->gameObject()->SetActive(on);
}

void NPCQuestUtility::SetMapIcon(bool on)
{
    if (on) SetMapIconAvailable();
    else SetMapIconInactive();
}

void NPCQuestUtility::SetMapIconAvailable()
{
    // A missing icon ends the call here because both the object and its marker are needed below.
    if (!mapIcon) return;
    mapIcon->gameObject()->SetActive(true);
    mapIcon->SetQuestAvailable();
}

void NPCQuestUtility::SetMapIconInProgress(const std::string& questID, const MiniQuestHolder* holder)
{
    if (!mapIcon) return;
    mapIcon->gameObject()->SetActive(true);
    // A quest ID takes precedence when a holder is passed as well.
    if (!questID.empty()) mapIcon->SetQuestOnProgress(questID);
    else if (holder) mapIcon->SetMiniQuestOnProgress(*holder);
}

void NPCQuestUtility::SetMapIconFinished(const std::string&, const MiniQuestHolder* holder)
{
    if (!mapIcon) return;
    mapIcon->gameObject()->SetActive(true);
    // Without a holder only the object is switched on, and the icon keeps whichever marker was
    // chosen last.
    if (holder) mapIcon->SetMiniQuestCompleted();
}

void NPCQuestUtility::SetMapIconInactive()
{
    if (mapIcon) mapIcon->gameObject()->SetActive(false);
}

void NPCQuestUtility::SetEmptyInventorySlotRequired(int n)
{
    // The component is looked up on each call, and an object without it is ignored. The number
    // replaces the previous requirement rather than adding to it, and the trigger clears it after
    // one successful check, so each further guarded talk needs a new call.
    OnTriggerEnterNPCQuest* trigger = interactionTrigger ? interactionTrigger->GetComponent<OnTriggerEnterNPCQuest>() : nullptr;
    if (trigger) trigger->needEmptyInventorySlot = n;
}

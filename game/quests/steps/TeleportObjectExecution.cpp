/*
 * Moves an object to a target in a way that depends on its components. An NPC is handed to its
 * controller, a player is left where it is, and another object takes the target's position and
 * angles directly.
 */
#include "game/quests/steps/TeleportObjectExecution.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/player/controller/PlayerScript.h"
#include "game/quests/npc/NPCControllerScript.h"

void TeleportObjectExecution::Execute(const Args&)
{
    if (!objectTeleported) return;
    engine::GameObject* object = objectTeleported->gameObject();
    // Activation comes before the checks below, so a player, or an object without a target, is
    // still switched on.
    if (!object->activeSelf()) object->SetActive(true);
    if (auto* npc = object->GetComponent<NPCControllerScript>()) {
        // The three activate flags matter only on this branch, and teleportTo may be null here
        // because it is tested further down.
        npc->TeleportNPC(teleportTo.get(), activateQuestInteraction, activateGiveItemInteraction, activatePayMoneyInteraction);
        return;
    }
    // The NPC test comes first, so an object with both components is teleported as an NPC and
    // never reaches this line.
    if (object->GetComponent<PlayerScript>() || !teleportTo) return;
    objectTeleported->SetPosition(teleportTo->position());
    objectTeleported->SetEulerAngles(teleportTo->eulerAngles());
}

void TeleportObjectExecution::Register()
{
    engine::TypeRegistry::Record<TeleportObjectExecution>("TeleportObjectExecution")
        .Base<BaseQuestExecution>()
        .Field("objectTeleported", &TeleportObjectExecution::objectTeleported)
        .Field("teleportTo", &TeleportObjectExecution::teleportTo)
        .Field("activateQuestInteraction", &TeleportObjectExecution::activateQuestInteraction)
        .Field("activateGiveItemInteraction", &TeleportObjectExecution::activateGiveItemInteraction)
        .Field("activatePayMoneyInteraction", &TeleportObjectExecution::activatePayMoneyInteraction);
}

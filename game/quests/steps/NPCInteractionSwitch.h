#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/npc/NPCQuestUtility.h"

// The interaction a quest step changes: the NPC's own piece when it has one, switched against the NPC's talk trigger.
class NPCInteractionSwitch {
public:
    // The piece of the NPC's quest utility when the NPC has one, else the fallback (either may be null).
    template <class T> static T* Pick(NPCControllerScript* npc, engine::Ref<T> NPCQuestUtility::*piece, T* fallback)
    {
        T* own = npc && npc->questUtility ? ((*npc->questUtility).*piece).get() : nullptr;
        return own ? own : fallback;
    }
    // Sets the interaction's object active to on and, with an NPC, the NPC's talk trigger to the opposite.
    static void SetActive(engine::Component& interaction, NPCControllerScript* npc, bool on);
};

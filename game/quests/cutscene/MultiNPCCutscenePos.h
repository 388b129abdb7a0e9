#pragma once
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class NPCControllerScript;

// One NPC of a cutscene with its spots during and after the scene.
struct MultiNPCCutscenePos {
    // Adds the type to the content registry.
    static void Register();

    // The NPC.
    engine::Ref<NPCControllerScript> NPC;
    // Where the NPC stands during the scene; may be empty.
    engine::Ref<engine::Transform> cutscenePos;
    // Where the NPC stands after the scene; may be empty.
    engine::Ref<engine::Transform> donePos;
    // Its quest interaction comes back after a starting scene.
    bool isQuestNPC = false;
};

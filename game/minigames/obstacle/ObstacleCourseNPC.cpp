/*
 * Registers the NPC through the shared Describe, then adds InteractDialogue and InitNPC as methods
 * that can be bound by name.
 */
#include "game/minigames/obstacle/ObstacleCourseNPC.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/quests/cutscene/QuestDialogScript.h"

void ObstacleCourseNPC::Register()
{
    auto type = engine::TypeRegistry::Component<ObstacleCourseNPC>("ObstacleCourseNPC");
    Describe(type);
    type.Method("InteractDialogue", &ObstacleCourseNPC::InteractDialogue).Method("InitNPC", &ObstacleCourseNPC::InitNPC);
}

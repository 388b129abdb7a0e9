/*
 * Registers the witch's side story with the shared side story as its base, adding no fields or
 * methods.
 */
#include "game/quests/story/SideQuestWitch.h"

#include "engine/content/TypeRegistry.h"

void SideQuestWitch::Register() { engine::TypeRegistry::Component<SideQuestWitch>("SideQuestWitch").Base<SideStorySceneInstance>(); }

/*
 * Registers the map icon with its marker set and holds its rotation.
 */
#include "game/quests/npc/NPCQuestMapIconScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

void NPCQuestMapIconScript::Register()
{
    auto type = engine::TypeRegistry::Component<NPCQuestMapIconScript>("NPCQuestMapIconScript");
    type.Field("setRotationTo", &NPCQuestMapIconScript::setRotationTo);
    QuestMarkerSet::Describe(type);
}

// Written every frame, so a rotation applied elsewhere does not last.
void NPCQuestMapIconScript::OnUpdate() { transform()->SetEulerAngles(setRotationTo); }

#pragma once
#include "game/items/LookAtCamScript.h"
#include "game/quests/npc/QuestMarkerSet.h"

// The quest markers floating over an NPC's head, turned toward the camera every frame.
class NPCQuestCanvasScript : public LookAtCamScript, public QuestMarkerSet {
public:
    NPCQuestCanvasScript() : QuestMarkerSet(this) {}

    // Adds the type to the content registry.
    static void Register();
};

#pragma once
#include "engine/core/Behaviour.h"
#include "game/quests/npc/QuestMarkerSet.h"

#include <glm/vec3.hpp>

// An NPC's quest markers on the map, laid flat for the map camera every frame.
class NPCQuestMapIconScript : public engine::Behaviour, public QuestMarkerSet {
public:
    NPCQuestMapIconScript() : QuestMarkerSet(this) {}

    // Adds the type to the content registry.
    static void Register();

    // World rotation in Euler degrees kept every frame.
    glm::vec3 setRotationTo{90.0f, 0.0f, 0.0f};

protected:
    // Runs every frame: sets the world rotation to setRotationTo.
    void OnUpdate() override;
};

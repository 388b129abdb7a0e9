#pragma once
#include "engine/core/Behaviour.h"
#include "game/interface/MarkableTargetID.h"

// Names a scene object that a quest marker on the map can point at.
class QuestMarkableScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The quest target this object stands for.
    MarkableTargetID markableIDEnum = MarkableTargetID::ch0Kakek;
};

#pragma once
#include "engine/content/DataAsset.h"
#include "engine/ui/Sprite.h"

#include <string>

// A quest giver's name and portrait, shared by the quests it gives.
class NPCIconData : public engine::DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();

    // Localisation id of the giver's name.
    std::string nameStringID;
    // The giver's portrait.
    engine::Sprite iconNPC;
};

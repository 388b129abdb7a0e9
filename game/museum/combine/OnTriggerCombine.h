#pragma once
#include "engine/core/Ref.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

class MonsterCombineScript;

// The combination altar's interaction: pressing its button asks the witch to combine the jars.
class OnTriggerCombine : public TriggerEventBaseClass {
public:
    // The altar asked.
    engine::Ref<MonsterCombineScript> combineScript;

    // Runs when the player presses the button: the altar's interaction.
    void Execute() override;

    // Adds the type to the content registry.
    static void Register();
};

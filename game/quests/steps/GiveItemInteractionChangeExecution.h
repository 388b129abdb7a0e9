#pragma once
#include "engine/core/Ref.h"
#include "game/data/BuildItem.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/steps/BaseQuestExecution.h"

#include <memory>
#include <string>
#include <vector>

// Switches a give-item interaction on or off and changes what it accepts.
class GiveItemInteractionChangeExecution : public BaseQuestExecution {
public:
    // Adds the kind to the content registry.
    static void Register();

    // The NPC whose own give-item interaction is changed, when it has one.
    engine::Ref<NPCControllerScript> npcWithGiveItemInteraction;
    // The interaction changed when the NPC has none.
    engine::Ref<OnTriggerGiveItem> giveItemInteraction;
    // Switch the interaction's object.
    bool isSetActiveStateInteractable = false;
    // Its new active state; the NPC's talk trigger takes the opposite.
    bool newActiveStateInteractableTo = false;
    // Replace the items accepted.
    bool changeRequiredItems = false;
    // The items accepted from now on.
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> requiredItems;
    // Replace the property texts accepted.
    bool changeRequiredItemProperties = false;
    // The property texts accepted from now on.
    std::vector<std::string> requiredItemProperties;

    // Applies the changes asked for, each list as a copy; nothing without an interaction.
    void Execute(const Args& args) override;
};

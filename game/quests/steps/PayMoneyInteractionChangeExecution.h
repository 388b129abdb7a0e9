#pragma once
#include "engine/core/Ref.h"
#include "game/data/CurrencyType.h"
#include "game/player/interaction/OnTriggerPayMoney.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/steps/BaseQuestExecution.h"

// Switches a pay-money interaction on or off and changes its price.
class PayMoneyInteractionChangeExecution : public BaseQuestExecution {
public:
    // Adds the kind to the content registry.
    static void Register();

    // The NPC whose own pay-money interaction is changed, when it has one.
    engine::Ref<NPCControllerScript> npcWithPayMoneyInteraction;
    // The interaction changed when the NPC has none.
    engine::Ref<OnTriggerPayMoney> payMoneyInteraction;
    // Switch the interaction's object.
    bool isSetActiveStateInteractable = false;
    // Its new active state; the NPC's talk trigger takes the opposite.
    bool newActiveStateInteractableTo = false;
    // Replace the price.
    bool changeMoneyValue = false;
    // The currency of the new price.
    CurrencyType type = CurrencyType::Lp;
    // The new price.
    float valueNeeded = 0.0f;

    // Applies the changes asked for; nothing without an interaction.
    void Execute(const Args& args) override;
};

#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/steps/BaseQuestExecution.h"

#include <memory>
#include <string>
#include <vector>

// Walks an NPC to a spot and runs steps when it has arrived.
class NPCMoveExecution : public BaseQuestExecution {
public:
    // Adds the kind to the content registry.
    static void Register();
    // Seconds of the texts when showText is off.
    static constexpr float kDefaultTextDuration = 3.0f;

    // The NPC walked.
    engine::Ref<NPCControllerScript> npc;
    // Where it walks to.
    engine::Ref<engine::Transform> moveToTrans;
    // Hand the texts to the walk.
    bool showText = false;
    // Localisation ids of the texts.
    std::vector<std::string> textSay;
    // Seconds of the texts.
    float textDuration = 0.0f;
    // The arrival brings the NPC's talk trigger back.
    bool reactivateInteractionTrigger = true;
    // The arrival switches the NPC's give-item interaction on.
    bool reactivateGiveItemInteraction = false;
    // Raised on arrival.
    engine::EventList<> onNPCArrived;
    // Run on arrival with the arguments of the step.
    List onNPCArrivedExecution;

    // Activates the NPC's object and starts its walk; nothing without an NPC.
    void Execute(const Args& args) override;

private:
    // Raises onNPCArrived, then runs onNPCArrivedExecution.
    void Arrived(const Args& args);

    // Lives as long as the step, so an arrival after the step is gone does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

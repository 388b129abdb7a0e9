#pragma once
#include "engine/content/EventList.h"
#include "game/quests/steps/BaseQuestExecution.h"

// Raises an event list bound in scene data.
class GenericEventExecution : public BaseQuestExecution {
public:
    // Adds the kind to the content registry.
    static void Register();

    // Raised by the step.
    engine::EventList<> genericEvent;

    // Raises genericEvent.
    void Execute(const Args& args) override;
};

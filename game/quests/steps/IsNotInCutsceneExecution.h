#pragma once
#include "game/quests/steps/BaseQuestExecution.h"

// Runs its steps unless a cutscene of the same story is playing.
class IsNotInCutsceneExecution : public BaseQuestExecution {
public:
    // Adds the kind to the content registry.
    static void Register();

    // Runs when no cutscene of the story plays.
    List executions;

    // True when the dialogue box plays no cutscene, or one of another story than the arguments'.
    bool CanExecute(const Args& args) const override;
    // Runs the steps with the same arguments.
    void Execute(const Args& args) override;
};

/*
 * Puts a cutscene test in front of a nested step list. The runner asks CanExecute before Execute,
 * which doesn't repeat the test, so a direct call to Execute runs the list regardless.
 */
#include "game/quests/steps/IsNotInCutsceneExecution.h"

#include "engine/content/TypeRegistry.h"
#include "game/quests/dialogue/DialogueRunner.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/steps/QuestExecutionsExtension.h"

bool IsNotInCutsceneExecution::CanExecute(const Args& args) const
{
    if (!DialogueSceneInstance::HasInstance()) return true;
    const DialogueRunner* running = DialogueSceneInstance::Instance()->currDialogueRunning();
    // While a dialogue of story A runs, a step of story A is refused and one of story B passes.
    return !running || running->StoryID() != StoryID(args);
}

void IsNotInCutsceneExecution::Execute(const Args& args) { QuestExecutionsExtension::ExecuteAll(executions, args); }

void IsNotInCutsceneExecution::Register()
{
    engine::TypeRegistry::Record<IsNotInCutsceneExecution>("IsNotInCutsceneExecution")
        .Base<BaseQuestExecution>()
        .Field("executions", &IsNotInCutsceneExecution::executions);
}

/*
 * Passes the story entry points on to the chapter flow inherited from BaseStorySceneInstance,
 * handing it this story's own list of objects to deactivate. The after-story switch is registered
 * by name so that content can call it.
 */
#include "game/quests/story/SideStorySceneInstance.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

void SideStorySceneInstance::Register()
{
    engine::TypeRegistry::Object<SideStorySceneInstance>("SideStorySceneInstance")
        .Base<BaseStorySceneInstance>()
        .Field("objectsToDeactivateOnInitialize", &SideStorySceneInstance::objectsToDeactivateOnInitialize)
        .Field("objectsAfterFinalQuest", &SideStorySceneInstance::objectsAfterFinalQuest)
        .Method("ActivateObjectsAfterChapterComplete", &SideStorySceneInstance::ActivateObjectsAfterChapterComplete);
}

void SideStorySceneInstance::InitializeStory(const Args& args) { InitializeChapter(args, objectsToDeactivateOnInitialize); }

void SideStorySceneInstance::StartStartingCutscene(const std::string& questID) { StartChapterStartingCutscene(questID); }

// The flag is ignored, so an auto-completed quest takes the same ending path as any other.
void SideStorySceneInstance::StartEndingCutscene(const std::string& questID, bool /*autoCompleted*/)
{
    StartChapterEndingCutscene(questID);
}

void SideStorySceneInstance::ActivateObjectsAfterChapterComplete(bool done) { objectsAfterFinalQuest.SetAfterQuestState(done); }

void SideStorySceneInstance::SetActiveIfSet(const engine::Ref<engine::GameObject>& object, bool active)
{
    // An object left unset is skipped, so a story without that NPC needs no check of its own.
    if (object) object->SetActive(active);
}

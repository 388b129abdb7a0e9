#pragma once
#include "engine/core/Ref.h"
#include "game/quests/story/BaseStorySceneInstance.h"
#include "game/quests/story/ObjectsActivateDeactivateAfterQuest.h"

#include <vector>

// A side story beside the chapters: the chapter flow and the switch of its after-story objects.
class SideStorySceneInstance : public BaseStorySceneInstance {
public:
    // Adds the shared fields and switch to the content registry; each side story registers itself on top.
    static void Register();

    // Deactivated by the initialisation.
    std::vector<engine::Ref<engine::GameObject>> objectsToDeactivateOnInitialize;
    // Switched when the story's last quest is done.
    ObjectsActivateDeactivateAfterQuest objectsAfterFinalQuest;

    // The chapter flow's initialisation.
    void InitializeStory(const Args& args) override;
    // The chapter flow's start.
    void StartStartingCutscene(const std::string& questID) override;
    // The chapter flow's end.
    void StartEndingCutscene(const std::string& questID, bool autoCompleted) override;
    // Switches the after-story objects: the first list active = done, the second active = not done.
    void ActivateObjectsAfterChapterComplete(bool done);

protected:
    // Shows or hides the story's NPC object when it is set.
    static void SetActiveIfSet(const engine::Ref<engine::GameObject>& object, bool active);
};

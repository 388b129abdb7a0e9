#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Ref.h"
#include "game/interface/TutorialStory.h"
#include "game/quests/story/BaseStorySceneInstance.h"
#include "game/quests/story/ItemRequiredToCheckOnQuest.h"
#include "game/quests/story/ObjectsActivateDeactivateAfterQuest.h"
#include "game/ui/popups/PopUpWindowContentPerPlatform.h"

#include <memory>
#include <vector>

namespace engine {
class Template;
}

// The tutorial chapter ("Story0-1" .. "Story0-14"): the chapter flow, the tutorial flag, and small
// hooks that its executions, dialogues and timeline call from scene data.
class StoryCh0SceneInstance : public BaseStorySceneInstance, public TutorialStory {
public:
    // Adds the type to the content registry.
    static void Register();
    // The quest whose claim ends the tutorial.
    static constexpr const char* kFinalQuestID = "Story0-14";

    // Deactivated by the initialisation.
    std::vector<engine::Ref<engine::GameObject>> objectsToDeactivateOnInitialize;
    // Switched when the chapter is complete.
    ObjectsActivateDeactivateAfterQuest objectsAfterFinalQuest;
    // The popup of quest 2.
    PopUpWindowContentPerPlatform tutorialQ2PopUpContent;
    // The popup of quest 4.
    PopUpWindowContentPerPlatform tutorialQ4PopUpContent;
    // The popup of quest 8.
    PopUpWindowContentPerPlatform tutorialQ8PopUpContent;
    // The popup of quest 13.
    PopUpWindowContentPerPlatform tutorialQ13PopUpContent;
    // The popup of quest 14.
    PopUpWindowContentPerPlatform tutorialQ14PopUpContent;
    // The gate out of the museum.
    engine::Ref<engine::GameObject> teleportExitMuseum;
    // The gate from the town to the orientation spot.
    engine::Ref<engine::GameObject> teleportCityToOrient;
    // The gate into the museum.
    engine::Ref<engine::GameObject> teleportEnterMuseum;
    // The essence of quest 7.
    engine::Ref<engine::GameObject> essenceQ7;
    // The summoning circle's objects.
    ObjectsActivateDeactivateAfterQuest summonCircleQ9;
    // Items the player must hold for quest 9.
    std::vector<ItemRequiredToCheckOnQuest> itemsRequiredOnQ9;
    // Blocks the display cases.
    engine::Ref<engine::GameObject> displayCaseBlocker;
    // Destroyed after quest 12.
    engine::Ref<engine::GameObject> objectToDestroyAfterQ12;
    // The timeline cutscene of quest 10.
    std::shared_ptr<engine::Template> timelineQ10;
    // Raised when the cutscene of quest 10 is over.
    engine::EventList<> OnQ10CutsceneFinished;
    // The image that announces that a week has passed.
    engine::Ref<engine::GameObject> oneWeekLaterImage;
    // Seconds the image stays.
    float oneWeekLaterDur = 3.0f;
    // Raised when the image is gone.
    engine::EventList<> OnOneWeekLaterFinished;
    // The running copy of timelineQ10.
    engine::Ref<engine::GameObject> spawnedTimeline;
    // Copy of the tutorial flag.
    bool isInTutorial = false;

    // The chapter flow's initialisation, with the tutorial step first.
    void InitializeStory(const Args& args) override;
    // The chapter flow's start.
    void StartStartingCutscene(const std::string& questID) override;
    // The chapter flow's end.
    void StartEndingCutscene(const std::string& questID, bool autoCompleted) override;
    // True while the tutorial runs.
    bool IsStoryInTutorial() const override { return isInTutorial; }
    // Completes and claims a started quest; nothing once it is claimed.
    void AutoCompleteQuest(const std::string& questID) override { BaseStorySceneInstance::AutoCompleteQuest(questID); }
    // Starts, completes and claims the quest; nothing once it is claimed.
    void StartAndAutoCompleteQuest(const std::string& questID) override { BaseStorySceneInstance::StartAndAutoCompleteQuest(questID); }

    // Sets the quest manager's tutorial flag.
    void SetIsInTutorial(bool value);
    // Switches the after-chapter objects; the tutorial runs while the chapter is not done.
    void ActivateObjectsAfterChapterComplete(bool done);
    // Shows the popup of quest 2.
    void ShowPopUpQ2();
    // Shows the popup of quest 4.
    void ShowPopUpQ4();
    // Shows the popup of quest 8.
    void ShowPopUpQ8();
    // Shows the popup of quest 13.
    void ShowPopUpQ13();
    // Shows the popup of quest 14, 0.5 s later.
    void ShowPopUpQ14();
    // Switches the gate out of the museum.
    void SetTeleportExitMuseum(bool active);
    // Switches the gate into the museum.
    void SetTeleportEnterMuseum(bool active);
    // Switches the gate from the town to the orientation spot.
    void SetTeleportCityToOrient(bool active);
    // Switches the display case blocker.
    void SetDisplayCaseBlocker(bool active);
    // Shows the essence of quest 7 on layer 0.
    void SpawnEssenceQ7();
    // Hides the essence of quest 7.
    void DespawnEssenceQ7();
    // Switches the summoning circle's objects.
    void ActivateObjectsQ9(bool done);
    // Gives back the quest-9 items the player no longer holds.
    void CheckAndGiveItemRequiredQ9();
    // Destroys the object of quest 12.
    void DestroyObjectMuseumQ12();
    // Starts the timeline cutscene of quest 10.
    void StartTimelineQ10();
    // Runs when the timeline of quest 10 signals its end: ends the cutscene (the music stays paused).
    void TimelineQ10Finished();
    // Shows the one-week-later image.
    void ShowOneWeekLaterImage();

protected:
    // Runs when the chapter is created: joins the stories and the timeline signals, switches off the after-chapter and circle objects.
    void OnCreate() override;
    // The tutorial step of the initialisation.
    void BeforeInitialize() override;

private:
    static void ShowTutorialPopUp(const PopUpWindowContentPerPlatform& content);
    static void SetActiveIfSet(const engine::Ref<engine::GameObject>& object, bool active);

    Registration<TutorialStory>::Handle tutorialJoin_;
};

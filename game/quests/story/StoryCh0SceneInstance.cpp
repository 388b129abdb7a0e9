/*
 * Runs the scene side of the tutorial chapter: the story entry points pass into the inherited
 * chapter flow, while small hooks registered by name switch gates, popups and quest objects. The
 * tutorial flag is held twice, here and in QuestManager, and initialisation derives both from
 * whether the final quest has been claimed. The quest 10 cutscene starts in StartTimelineQ10 and
 * comes back through the timelineFinished signal, with spawnedTimeline carrying the running copy
 * between the two.
 */
#include "game/quests/story/StoryCh0SceneInstance.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/interface/GameSignals.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/story/FullScreenImageSequence.h"
#include "game/quests/story/TimelineCutsceneSequence.h"
#include "game/ui/UIUtilityManager.h"

void StoryCh0SceneInstance::Register()
{
    // Content finds these members by the strings, so changing one breaks the data that refers to
    // it although the code still compiles. spawnedTimeline and isInTutorial are not registered
    // because they are runtime state that the code sets itself.
    engine::TypeRegistry::Component<StoryCh0SceneInstance>("StoryCh0SceneInstance")
        .Base<BaseStorySceneInstance>()
        .Field("objectsToDeactivateOnInitialize", &StoryCh0SceneInstance::objectsToDeactivateOnInitialize)
        .Field("objectsAfterFinalQuest", &StoryCh0SceneInstance::objectsAfterFinalQuest)
        .Field("tutorialQ2PopUpContent", &StoryCh0SceneInstance::tutorialQ2PopUpContent)
        .Field("tutorialQ4PopUpContent", &StoryCh0SceneInstance::tutorialQ4PopUpContent)
        .Field("tutorialQ8PopUpContent", &StoryCh0SceneInstance::tutorialQ8PopUpContent)
        .Field("tutorialQ13PopUpContent", &StoryCh0SceneInstance::tutorialQ13PopUpContent)
        .Field("tutorialQ14PopUpContent", &StoryCh0SceneInstance::tutorialQ14PopUpContent)
        .Field("teleportExitMuseum", &StoryCh0SceneInstance::teleportExitMuseum)
        .Field("teleportCityToOrient", &StoryCh0SceneInstance::teleportCityToOrient)
        .Field("teleportEnterMuseum", &StoryCh0SceneInstance::teleportEnterMuseum)
        .Field("essenceQ7", &StoryCh0SceneInstance::essenceQ7)
        .Field("summonCircleQ9", &StoryCh0SceneInstance::summonCircleQ9)
        .Field("itemsRequiredOnQ9", &StoryCh0SceneInstance::itemsRequiredOnQ9)
        .Field("displayCaseBlocker", &StoryCh0SceneInstance::displayCaseBlocker)
        .Field("objectToDestroyAfterQ12", &StoryCh0SceneInstance::objectToDestroyAfterQ12)
        .Field("timelineQ10", &StoryCh0SceneInstance::timelineQ10)
        .Field("OnQ10CutsceneFinished", &StoryCh0SceneInstance::OnQ10CutsceneFinished)
        .Field("oneWeekLaterImage", &StoryCh0SceneInstance::oneWeekLaterImage)
        .Field("oneWeekLaterDur", &StoryCh0SceneInstance::oneWeekLaterDur)
        .Field("OnOneWeekLaterFinished", &StoryCh0SceneInstance::OnOneWeekLaterFinished)
        .Method("SetIsInTutorial", &StoryCh0SceneInstance::SetIsInTutorial)
        .Method("ActivateObjectsAfterChapterComplete", &StoryCh0SceneInstance::ActivateObjectsAfterChapterComplete)
        .Method("ShowPopUpQ2", &StoryCh0SceneInstance::ShowPopUpQ2)
        .Method("ShowPopUpQ4", &StoryCh0SceneInstance::ShowPopUpQ4)
        .Method("ShowPopUpQ8", &StoryCh0SceneInstance::ShowPopUpQ8)
        .Method("ShowPopUpQ13", &StoryCh0SceneInstance::ShowPopUpQ13)
        .Method("ShowPopUpQ14", &StoryCh0SceneInstance::ShowPopUpQ14)
        .Method("SetTeleportExitMuseum", &StoryCh0SceneInstance::SetTeleportExitMuseum)
        .Method("SetTeleportEnterMuseum", &StoryCh0SceneInstance::SetTeleportEnterMuseum)
        .Method("SetTeleportCityToOrient", &StoryCh0SceneInstance::SetTeleportCityToOrient)
        .Method("SetDisplayCaseBlocker", &StoryCh0SceneInstance::SetDisplayCaseBlocker)
        .Method("SpawnEssenceQ7", &StoryCh0SceneInstance::SpawnEssenceQ7)
        .Method("DespawnEssenceQ7", &StoryCh0SceneInstance::DespawnEssenceQ7)
        .Method("ActivateObjectsQ9", &StoryCh0SceneInstance::ActivateObjectsQ9)
        .Method("CheckAndGiveItemRequiredQ9", &StoryCh0SceneInstance::CheckAndGiveItemRequiredQ9)
        .Method("DestroyObjectMuseumQ12", &StoryCh0SceneInstance::DestroyObjectMuseumQ12)
        .Method("StartTimelineQ10", &StoryCh0SceneInstance::StartTimelineQ10)
        .Method("TimelineQ10Finished", &StoryCh0SceneInstance::TimelineQ10Finished)
        .Method("ShowOneWeekLaterImage", &StoryCh0SceneInstance::ShowOneWeekLaterImage);
}

void StoryCh0SceneInstance::OnCreate()
{
    BaseStorySceneInstance::OnCreate();
    // Joins the TutorialStory registration too, so code that knows only that interface can ask
    // IsStoryInTutorial.
    tutorialJoin_.Join(this);
    GameSignals::timelineFinished.Connect(this, [this](int chapter, int questStep) {
        // Other chapters' timelines use the same signal, so both numbers are checked: (0, 10) ends
        // this cutscene, while (1, 33) is left to chapter 1.
        if (chapter == 0 && questStep == 10) TimelineQ10Finished();
    });
    // Both groups start switched off; a later SetAfterQuestState decides which list of each group
    // shows.
    objectsAfterFinalQuest.DeactivateAll();
    summonCircleQ9.DeactivateAll();
}

void StoryCh0SceneInstance::InitializeStory(const Args& args) { InitializeChapter(args, objectsToDeactivateOnInitialize); }

void StoryCh0SceneInstance::BeforeInitialize()
{
    // A quest that is completed but not yet claimed still counts as not done. Without a quest
    // manager done is false as well, so the chapter falls back to running as a tutorial.
    const bool done = QuestManager::HasInstance() && QuestManager::Instance()->IsCompletedQuestClaimed(kFinalQuestID);
    SetIsInTutorial(!done);
    isInTutorial = !done;
    // Brings the after-chapter objects in line at once, so entering the scene after the final
    // claim shows them without the quest having to end again.
    ActivateObjectsAfterChapterComplete(done);
}

void StoryCh0SceneInstance::StartStartingCutscene(const std::string& questID) { StartChapterStartingCutscene(questID); }

// The auto-completed flag is not used; both kinds of completion go through the same ending.
void StoryCh0SceneInstance::StartEndingCutscene(const std::string& questID, bool /*autoCompleted*/) { StartChapterEndingCutscene(questID); }

void StoryCh0SceneInstance::SetIsInTutorial(bool value)
{
    // Writes only the manager's flag. The copy that IsStoryInTutorial reads is set by the callers
    // in this class, so a call made by name from content leaves that copy as it was.
    if (QuestManager::HasInstance()) QuestManager::Instance()->isInTutorial = value;
}

// Moves the objects and both tutorial flags together: done = true shows the after-chapter objects
// and clears the flags, done = false does the reverse. Code that ends the tutorial should come
// through here rather than through SetIsInTutorial alone.
void StoryCh0SceneInstance::ActivateObjectsAfterChapterComplete(bool done)
{
    objectsAfterFinalQuest.SetAfterQuestState(done);
    SetIsInTutorial(!done);
    isInTutorial = !done;
}

void StoryCh0SceneInstance::ShowTutorialPopUp(const PopUpWindowContentPerPlatform& content)
{
    // Without the UI manager the popup is dropped, not kept for later.
    if (!UIUtilityManager::HasInstance()) return;
    // Whether every page must be seen before closing comes from the content, so it can differ from
    // popup to popup.
    UIUtilityManager::Instance()->ShowPopUpWindow(PopUpWindowType::Tutorial, content.PopUpContent(), {}, true,
                                                  content.allPagesNeedToBeSeenToClose);
}

void StoryCh0SceneInstance::ShowPopUpQ2() { ShowTutorialPopUp(tutorialQ2PopUpContent); }

void StoryCh0SceneInstance::ShowPopUpQ4() { ShowTutorialPopUp(tutorialQ4PopUpContent); }

void StoryCh0SceneInstance::ShowPopUpQ8() { ShowTutorialPopUp(tutorialQ8PopUpContent); }

void StoryCh0SceneInstance::ShowPopUpQ13() { ShowTutorialPopUp(tutorialQ13PopUpContent); }

void StoryCh0SceneInstance::ShowPopUpQ14()
{
    // The chapter may be destroyed within the half second, so the callback holds a Ref and checks
    // it instead of using a raw pointer. The content is read through it when the delay ends, not
    // copied beforehand.
    engine::Tween::DelayedCall(gameObject(), 0.5f, [self = engine::Ref<StoryCh0SceneInstance>(this)] {
        if (self) ShowTutorialPopUp(self->tutorialQ14PopUpContent);
    });
}

void StoryCh0SceneInstance::SetActiveIfSet(const engine::Ref<engine::GameObject>& object, bool active)
{
    // Gates and blockers left unset in the scene are skipped, which lets the setters below call
    // this without checks.
    if (object) object->SetActive(active);
}

void StoryCh0SceneInstance::SetTeleportExitMuseum(bool active) { SetActiveIfSet(teleportExitMuseum, active); }

void StoryCh0SceneInstance::SetTeleportEnterMuseum(bool active) { SetActiveIfSet(teleportEnterMuseum, active); }

void StoryCh0SceneInstance::SetTeleportCityToOrient(bool active) { SetActiveIfSet(teleportCityToOrient, active); }

void StoryCh0SceneInstance::SetDisplayCaseBlocker(bool active) { SetActiveIfSet(displayCaseBlocker, active); }

void StoryCh0SceneInstance::SpawnEssenceQ7()
{
    if (!essenceQ7) return;
    // The layer is set before activation, so the essence is already on layer 0 when it appears.
    essenceQ7->SetLayer(0);
    essenceQ7->SetActive(true);
}

void StoryCh0SceneInstance::DespawnEssenceQ7() { SetActiveIfSet(essenceQ7, false); }

// Either value ends the all-off state that OnCreate left: true shows the circle's first list,
// false its second.
void StoryCh0SceneInstance::ActivateObjectsQ9(bool done) { summonCircleQ9.SetAfterQuestState(done); }

void StoryCh0SceneInstance::CheckAndGiveItemRequiredQ9()
{
    // The entries are handled one by one and an empty list does nothing. Since only missing items
    // are restored, a repeated call adds nothing while the player still holds them.
    for (const ItemRequiredToCheckOnQuest& entry : itemsRequiredOnQ9) entry.RestoreMissingItems();
}

void StoryCh0SceneInstance::DestroyObjectMuseumQ12()
{
    // Unlike the switches above this can't be undone: the object is destroyed, not hidden, so no
    // later hook may count on it.
    if (objectToDestroyAfterQ12) engine::Object::Destroy(objectToDestroyAfterQ12.get());
}

// The address of spawnedTimeline is passed so that the running copy can be stored there and
// TimelineQ10Finished can hand the same slot to Finish.
void StoryCh0SceneInstance::StartTimelineQ10() { TimelineCutsceneSequence::Start(gameObject(), timelineQ10, &spawnedTimeline); }

void StoryCh0SceneInstance::TimelineQ10Finished()
{
    // The event list goes along by address so that its listeners can carry the story on once the
    // cutscene is over. The final false is what keeps the music paused; chapter 1 passes true
    // after quest 33 to resume it.
    TimelineCutsceneSequence::Finish(gameObject(), &spawnedTimeline, &OnQ10CutsceneFinished, false);
}

void StoryCh0SceneInstance::ShowOneWeekLaterImage()
{
    // With the default duration the image stays for 3 seconds before OnOneWeekLaterFinished is
    // raised.
    FullScreenImageSequence::Show(gameObject(), oneWeekLaterImage, oneWeekLaterDur, &OnOneWeekLaterFinished);
}

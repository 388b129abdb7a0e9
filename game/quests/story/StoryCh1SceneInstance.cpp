/*
 * Runs the scene side of chapter 1: the story entry points pass into the inherited chapter flow,
 * and hooks registered by name switch shop keepers and after-quest objects. The cutscenes of
 * quests 33 and 39 are started by such hooks and ended by one shared signal, which
 * OnTimelineSignal sorts by quest number. Both use the single spawnedTimeline slot, so the code
 * counts on only one of them running at a time.
 */
#include "game/quests/story/StoryCh1SceneInstance.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/interface/GameSignals.h"
#include "game/quests/story/FullScreenImageSequence.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/story/TimelineCutsceneSequence.h"

void StoryCh1SceneInstance::Register()
{
    // Content must use these names exactly as written, including the pair that differs: the field
    // is npcResearcherAsli but its switch is SetNPCResearchAsli.
    engine::TypeRegistry::Component<StoryCh1SceneInstance>("StoryCh1SceneInstance")
        .Base<BaseStorySceneInstance>()
        .Field("objectsToDeactivateOnInitialize", &StoryCh1SceneInstance::objectsToDeactivateOnInitialize)
        .Field("objectsAfterFinalQuest", &StoryCh1SceneInstance::objectsAfterFinalQuest)
        .Field("npcTokoJarAsli", &StoryCh1SceneInstance::npcTokoJarAsli)
        .Field("npcResearcherAsli", &StoryCh1SceneInstance::npcResearcherAsli)
        .Field("npcBatuAsli", &StoryCh1SceneInstance::npcBatuAsli)
        .Field("npcArtifactAsli", &StoryCh1SceneInstance::npcArtifactAsli)
        .Field("timelineQ33", &StoryCh1SceneInstance::timelineQ33)
        .Field("OnQ33CutsceneFinished", &StoryCh1SceneInstance::OnQ33CutsceneFinished)
        .Field("objectsAfterQ33", &StoryCh1SceneInstance::objectsAfterQ33)
        .Field("objectsAfterQ38", &StoryCh1SceneInstance::objectsAfterQ38)
        .Field("timelineQ39", &StoryCh1SceneInstance::timelineQ39)
        .Field("OnQ39CutsceneFinished", &StoryCh1SceneInstance::OnQ39CutsceneFinished)
        .Field("chapterCompleteImage", &StoryCh1SceneInstance::chapterCompleteImage)
        .Field("chapterCompleteDur", &StoryCh1SceneInstance::chapterCompleteDur)
        .Field("OnChapterCompleteFinished", &StoryCh1SceneInstance::OnChapterCompleteFinished)
        .Method("ActivateObjectsAfterQ33", &StoryCh1SceneInstance::ActivateObjectsAfterQ33)
        .Method("ActivateObjectsAfterQ38", &StoryCh1SceneInstance::ActivateObjectsAfterQ38)
        .Method("ActivateObjectsAfterChapterComplete", &StoryCh1SceneInstance::ActivateObjectsAfterChapterComplete)
        .Method("SetNPCTokoJarAsli", &StoryCh1SceneInstance::SetNPCTokoJarAsli)
        .Method("SetNPCResearchAsli", &StoryCh1SceneInstance::SetNPCResearchAsli)
        .Method("SetNPCBatuAsli", &StoryCh1SceneInstance::SetNPCBatuAsli)
        .Method("SetNPCArtifactAsli", &StoryCh1SceneInstance::SetNPCArtifactAsli)
        .Method("StartTimelineQ33", &StoryCh1SceneInstance::StartTimelineQ33)
        .Method("TimelineQ33Finished", &StoryCh1SceneInstance::TimelineQ33Finished)
        .Method("StartTimelineQ39", &StoryCh1SceneInstance::StartTimelineQ39)
        .Method("TimelineQ39Finished", &StoryCh1SceneInstance::TimelineQ39Finished)
        .Method("ShowChapterCompleteImage", &StoryCh1SceneInstance::ShowChapterCompleteImage);
}

void StoryCh1SceneInstance::OnCreate()
{
    BaseStorySceneInstance::OnCreate();
    // Only the after-chapter group is switched off here; the groups of quests 33 and 38 keep their
    // scene state until their own hooks are called.
    objectsAfterFinalQuest.DeactivateAll();
    // The callback captures this as a raw pointer, so the connection is kept in a member for
    // OnDestroyed to cut.
    timelineSignal_ =
        GameSignals::timelineFinished.Connect(this, [this](int chapter, int questStep) { OnTimelineSignal(chapter, questStep); });
}

void StoryCh1SceneInstance::OnDestroyed()
{
    // Disconnects before the base class tears down, so a late timeline signal can't reach a
    // chapter that is already partly taken apart.
    timelineSignal_.Disconnect();
    BaseStorySceneInstance::OnDestroyed();
}

void StoryCh1SceneInstance::OnTimelineSignal(int chapter, int questStep)
{
    // The chapter number is tested first, so the manager is asked only about chapter 1 signals. If
    // two copies of this chapter are live, only the one the manager finds first goes on; otherwise
    // both would finish the same cutscene and raise its event twice.
    if (chapter != kChapter || StoryReferenceManager::Instance()->GetStoryInstance<StoryCh1SceneInstance>() != this) return;
    // For example, (1, 33) ends the first cutscene and (1, 39) the second, while (1, 20) matches
    // neither and does nothing.
    if (questStep == 33) TimelineQ33Finished();
    else if (questStep == 39) TimelineQ39Finished();
}

void StoryCh1SceneInstance::InitializeStory(const Args& args) { InitializeChapter(args, objectsToDeactivateOnInitialize); }

void StoryCh1SceneInstance::StartStartingCutscene(const std::string& questID) { StartChapterStartingCutscene(questID); }

// The auto-completed flag is dropped here, so it has no effect on how the ending plays.
void StoryCh1SceneInstance::StartEndingCutscene(const std::string& questID, bool /*autoCompleted*/) { StartChapterEndingCutscene(questID); }

// Takes the state as an argument instead of looking the quest up, so the caller must know whether
// quest 33 is done; the quest 38 and chapter switches work the same way.
void StoryCh1SceneInstance::ActivateObjectsAfterQ33(bool done) { objectsAfterQ33.SetAfterQuestState(done); }

void StoryCh1SceneInstance::ActivateObjectsAfterQ38(bool done) { objectsAfterQ38.SetAfterQuestState(done); }

void StoryCh1SceneInstance::ActivateObjectsAfterChapterComplete(bool done) { objectsAfterFinalQuest.SetAfterQuestState(done); }

void StoryCh1SceneInstance::SetActiveIfSet(const engine::Ref<engine::GameObject>& object, bool active)
{
    // An NPC left unset in the scene is skipped, so the four setters below need no checks.
    if (object) object->SetActive(active);
}

void StoryCh1SceneInstance::SetNPCTokoJarAsli(bool active) { SetActiveIfSet(npcTokoJarAsli, active); }

void StoryCh1SceneInstance::SetNPCResearchAsli(bool active) { SetActiveIfSet(npcResearcherAsli, active); }

void StoryCh1SceneInstance::SetNPCBatuAsli(bool active) { SetActiveIfSet(npcBatuAsli, active); }

void StoryCh1SceneInstance::SetNPCArtifactAsli(bool active) { SetActiveIfSet(npcArtifactAsli, active); }

// Puts the running copy into the slot that quest 39 also uses; TimelineQ33Finished has to release
// it before that cutscene starts.
void StoryCh1SceneInstance::StartTimelineQ33() { TimelineCutsceneSequence::Start(gameObject(), timelineQ33, &spawnedTimeline); }

void StoryCh1SceneInstance::TimelineQ33Finished()
{
    // The final true resumes the music. This method is also registered by name, and a direct call
    // from content skips the chapter and first-copy checks of OnTimelineSignal.
    TimelineCutsceneSequence::Finish(gameObject(), &spawnedTimeline, &OnQ33CutsceneFinished, true);
}

void StoryCh1SceneInstance::StartTimelineQ39() { TimelineCutsceneSequence::Start(gameObject(), timelineQ39, &spawnedTimeline); }

void StoryCh1SceneInstance::TimelineQ39Finished()
{
    // The final false leaves the music paused, so whatever follows the chapter's last cutscene
    // starts without it.
    TimelineCutsceneSequence::Finish(gameObject(), &spawnedTimeline, &OnQ39CutsceneFinished, false);
}

void StoryCh1SceneInstance::ShowChapterCompleteImage()
{
    // The image stays for chapterCompleteDur, 3 seconds by default, and the event list is passed
    // by address so that it can be raised once the image is gone.
    FullScreenImageSequence::Show(gameObject(), chapterCompleteImage, chapterCompleteDur, &OnChapterCompleteFinished);
}

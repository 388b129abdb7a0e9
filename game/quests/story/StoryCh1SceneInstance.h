#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/quests/story/BaseStorySceneInstance.h"
#include "game/quests/story/ObjectsActivateDeactivateAfterQuest.h"

#include <memory>
#include <vector>

namespace engine {
class Template;
}

// The second chapter ("Story1-15" .. "Story1-39"): the chapter flow, two timeline cutscenes, the
// shop keepers it swaps in and out, and the chapter-complete image, all called from scene data.
class StoryCh1SceneInstance : public BaseStorySceneInstance {
public:
    // Adds the type to the content registry.
    static void Register();
    // The chapter number the story timelines' signals carry.
    static constexpr int kChapter = 1;

    // Deactivated by the initialisation.
    std::vector<engine::Ref<engine::GameObject>> objectsToDeactivateOnInitialize;
    // Switched when the chapter is complete.
    ObjectsActivateDeactivateAfterQuest objectsAfterFinalQuest;
    // The jar shop keeper's own object.
    engine::Ref<engine::GameObject> npcTokoJarAsli;
    // The researcher's own object.
    engine::Ref<engine::GameObject> npcResearcherAsli;
    // The stone shop keeper's own object.
    engine::Ref<engine::GameObject> npcBatuAsli;
    // The artifact shop keeper's own object.
    engine::Ref<engine::GameObject> npcArtifactAsli;
    // The timeline cutscene of quest 33.
    std::shared_ptr<engine::Template> timelineQ33;
    // Raised when the cutscene of quest 33 is over.
    engine::EventList<> OnQ33CutsceneFinished;
    // Switched after quest 33.
    ObjectsActivateDeactivateAfterQuest objectsAfterQ33;
    // Switched after quest 38.
    ObjectsActivateDeactivateAfterQuest objectsAfterQ38;
    // The timeline cutscene of quest 39.
    std::shared_ptr<engine::Template> timelineQ39;
    // Raised when the cutscene of quest 39 is over.
    engine::EventList<> OnQ39CutsceneFinished;
    // The full-screen chapter-complete image.
    engine::Ref<engine::GameObject> chapterCompleteImage;
    // Seconds the image stays.
    float chapterCompleteDur = 3.0f;
    // Raised when the image is gone.
    engine::EventList<> OnChapterCompleteFinished;
    // The running copy of the current timeline template.
    engine::Ref<engine::GameObject> spawnedTimeline;

    // The chapter flow's initialisation.
    void InitializeStory(const Args& args) override;
    // The chapter flow's start.
    void StartStartingCutscene(const std::string& questID) override;
    // The chapter flow's end.
    void StartEndingCutscene(const std::string& questID, bool autoCompleted) override;

    // Switches the objects of quest 33.
    void ActivateObjectsAfterQ33(bool done);
    // Switches the objects of quest 38.
    void ActivateObjectsAfterQ38(bool done);
    // Switches the after-chapter objects; the tutorial flag is left alone.
    void ActivateObjectsAfterChapterComplete(bool done);
    // Shows or hides the jar shop keeper.
    void SetNPCTokoJarAsli(bool active);
    // Shows or hides the researcher.
    void SetNPCResearchAsli(bool active);
    // Shows or hides the stone shop keeper.
    void SetNPCBatuAsli(bool active);
    // Shows or hides the artifact shop keeper.
    void SetNPCArtifactAsli(bool active);
    // Starts the timeline cutscene of quest 33.
    void StartTimelineQ33();
    // Runs when the timeline of quest 33 signals its end: ends the cutscene and resumes the music.
    void TimelineQ33Finished();
    // Starts the timeline cutscene of quest 39.
    void StartTimelineQ39();
    // Runs when the timeline of quest 39 signals its end: ends the cutscene (the music stays paused).
    void TimelineQ39Finished();
    // Shows the chapter-complete image.
    void ShowChapterCompleteImage();

protected:
    // Runs when the chapter is created: joins the stories, switches off the after-chapter objects and
    // listens to the story timelines' signals.
    void OnCreate() override;
    // Runs when the chapter is destroyed: leaves the stories and the timeline signals.
    void OnDestroyed() override;

private:
    static void SetActiveIfSet(const engine::Ref<engine::GameObject>& object, bool active);
    // Runs when a story timeline signals its end: the scene's first chapter 1 ends its timeline of quest 33 or 39.
    void OnTimelineSignal(int chapter, int questStep);

    // Its connection to the story timelines' signals.
    engine::Connection timelineSignal_;
};

/*
 * Checks the cutscene timelines of chapter 1 and the objects it switches after its quests.
 * Starting a timeline pauses the music, sets the cutscene state of the input manager and keeps a
 * spawned timeline. Ending it, by a direct call or by the timelineFinished signal, undoes the last
 * two, while the music comes back after Q33 only. SetUp provides playing music and a bare chapter,
 * and TearDown shuts the loop down between tests. The last test builds its own chapter from JSON,
 * since what creation hides depends on the fields of the tree.
 */
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameInputManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/interface/GameSignals.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/story/StoryCh1SceneInstance.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Music "A" playing from the audio fixtures, and chapter 1 on its own object.
class StoryChapter1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before PlayBGM, since music "A" is looked up among the audio fixtures.
        engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/audio");
        // The same length as the frames of Run.
        engine::Time::SetFixedDeltaTime(0.25f);
        audio = AudioManager::Instance();
        audio->PlayBGM("A", 1.0f);
        Run(1);
        chapter = engine::GameObject::Create("Chapter 1")->AddComponent<StoryCh1SceneInstance>();
    }
    void TearDown() override { engine::Loop::Shutdown(); }

    static void Run(int frames) { engine::Loop::RunFrames(frames, 0.25f); }
    // Asks the audio source itself, so a pause counts only if it reached the source. The index
    // must be valid, which the PlayBGM call in SetUp provides for.
    bool MusicPlays() const { return audio->AudioSourceBGMs()[static_cast<std::size_t>(audio->currentBgmIndex())]->isPlaying(); }
    // The template holds a name and no components, so nothing in it can end the cutscene; the
    // tests end it themselves.
    static std::shared_ptr<engine::Template> Timeline(const std::string& name)
    {
        return std::make_shared<engine::Template>("Tests/" + name, name + ".json", nlohmann::json{{"name", name}});
    }
    // Gives the object its starting state, so a test can tell a switched object from an untouched
    // one.
    static engine::GameObject* Object(const std::string& name, bool active)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(active);
        return object;
    }

    AudioManager* audio = nullptr;
    StoryCh1SceneInstance* chapter = nullptr;
};

TEST_F(StoryChapter1Test, TheFirstTimelineResumesTheMusicTheLastLeavesItPaused)
{
    chapter->timelineQ33 = Timeline("Timeline Q33");
    chapter->timelineQ39 = Timeline("Timeline Q39");
    StoryCh1SceneInstance* ch = chapter;
    struct Case {
        std::function<void()> start, finish;
        // Points at the chapter's own event list, so the listener is added to the list that the
        // chapter raises.
        engine::EventList<>* finished;
        bool musicAfter;
    };
    const Case cases[] = {
        {[ch] { ch->StartTimelineQ33(); }, [ch] { ch->TimelineQ33Finished(); }, &ch->OnQ33CutsceneFinished, true},
        {[ch] { ch->StartTimelineQ39(); }, [ch] { ch->TimelineQ39Finished(); }, &ch->OnQ39CutsceneFinished, false},
    };
    for (const Case& c : cases) {
        // Starts the music again whatever the last case left behind; otherwise the check for
        // silence after the start would prove nothing.
        audio->ResumeBGM();
        int raised = 0;
        engine::Connection heard = c.finished->AddListener([&raised] { ++raised; });
        c.start();
        ASSERT_TRUE(chapter->spawnedTimeline);
        EXPECT_FALSE(MusicPlays());
        EXPECT_TRUE(GameInputManager::Instance()->IsInTimelineCutscene());
        c.finish();
        EXPECT_EQ(MusicPlays(), c.musicAfter) << c.musicAfter;
        EXPECT_FALSE(chapter->spawnedTimeline);
        EXPECT_FALSE(GameInputManager::Instance()->IsInTimelineCutscene());
        EXPECT_EQ(raised, 0) << "the finished list waits a moment";
        // The list is raised on a later frame than the finishing call: 0 right after it, 1 after
        // one frame of 0.25 s.
        Run(1);
        EXPECT_EQ(raised, 1);
        // Four more frames make one second, long enough to show a late resume or a second raise
        // within that time.
        Run(4);
        EXPECT_EQ(MusicPlays(), c.musicAfter) << "nothing later changes the music";
    }
}

TEST_F(StoryChapter1Test, TheTimelineSignalsOfTheChapterEndItsTimelines)
{
    chapter->timelineQ33 = Timeline("Timeline Q33");
    chapter->timelineQ39 = Timeline("Timeline Q39");
    chapter->StartTimelineQ39();
    // The signal carries a chapter and a timeline number. 0 and 10 leave the timeline of Q39
    // running, while 1 and 39 end it.
    GameSignals::timelineFinished.Raise(0, 10);
    EXPECT_TRUE(chapter->spawnedTimeline) << "another chapter's signal";
    GameSignals::timelineFinished.Raise(1, 39);
    EXPECT_FALSE(chapter->spawnedTimeline);
    EXPECT_FALSE(MusicPlays());
    // The music is still paused from Q39 here, so hearing it at the end shows that the end of Q33
    // resumes it.
    chapter->StartTimelineQ33();
    GameSignals::timelineFinished.Raise(1, 33);
    EXPECT_FALSE(chapter->spawnedTimeline);
    EXPECT_TRUE(MusicPlays());
}

TEST_F(StoryChapter1Test, TheChapterSwitchGoesBothWaysAndLeavesTheTutorialFlag)
{
    engine::GameObject* shown = Object("Shown After", true);
    engine::GameObject* hidden = Object("Hidden After", false);
    // The first list is shown after the chapter and the second hidden. Both objects already start
    // in the finished state, so in the first pass the call with true must change nothing and the
    // call with false must flip both. The second pass starts from the flipped state.
    chapter->objectsAfterFinalQuest = {{shown}, {hidden}};
    QuestManager* quests = engine::GameObject::Create("QuestManager")->AddComponent<QuestManager>();
    // Both values are tried, because a switch that forced the flag either way would pass with one
    // of them.
    for (const bool tutorial : {true, false}) {
        quests->isInTutorial = tutorial;
        chapter->ActivateObjectsAfterChapterComplete(true);
        EXPECT_TRUE(shown->activeSelf());
        EXPECT_FALSE(hidden->activeSelf());
        chapter->ActivateObjectsAfterChapterComplete(false);
        EXPECT_FALSE(shown->activeSelf());
        EXPECT_TRUE(hidden->activeSelf());
        EXPECT_EQ(quests->isInTutorial, tutorial);
    }
}

TEST_F(StoryChapter1Test, TheChapterHidesItsAfterChapterObjectsWhenCreatedButNotThoseOfItsQuests)
{
    const nlohmann::json tree = nlohmann::json::parse(R"({"name": "Fixture", "children": [
        {"name": "After Chapter", "id": "afterChapter"}, {"name": "Before Chapter", "id": "beforeChapter"},
        {"name": "After Q33", "id": "afterQ33"}, {"name": "Before Q38", "id": "beforeQ38"},
        {"name": "Chapter", "components": [{"type": "StoryCh1SceneInstance", "fields": {
            "objectsAfterFinalQuest": {"activateAfterQuest": [{"ref": "afterChapter"}], "deactivateAfterQuest": [{"ref": "beforeChapter"}]},
            "objectsAfterQ33": {"activateAfterQuest": [{"ref": "afterQ33"}]},
            "objectsAfterQ38": {"deactivateAfterQuest": [{"ref": "beforeQ38"}]}}}]}]})");
    // Replaces the audio root from SetUp before the tree is instantiated.
    engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
    engine::Template tpl("Tests/Chapter1", "Chapter1.json", tree);
    engine::GameObject* root = tpl.Instantiate(nullptr);
    ASSERT_TRUE(root);
    auto active = [root](const char* path) { return root->transform()->Find(path)->gameObject()->activeSelf(); };
    // No frame has run and no switch was called, so creation alone hides both lists of
    // objectsAfterFinalQuest, even the object meant to be seen before the chapter ends.
    EXPECT_FALSE(active("After Chapter"));
    EXPECT_FALSE(active("Before Chapter"));
    EXPECT_TRUE(active("After Q33"));
    EXPECT_TRUE(active("Before Q38"));
    auto* story = root->transform()->Find("Chapter")->gameObject()->GetComponent<StoryCh1SceneInstance>();
    // Each quest group fills just one of its two lists. False turns the activate list off and true
    // turns the deactivate list off, so both objects end up hidden, and the empty list beside each
    // is accepted.
    story->ActivateObjectsAfterQ33(false);
    story->ActivateObjectsAfterQ38(true);
    EXPECT_FALSE(active("After Q33"));
    EXPECT_FALSE(active("Before Q38"));
}

} // namespace

/*
 * Drives chapter 0 through its quest lists and checks which lists run, in what order and how
 * often, then tests the summoning circle and the items given back for Q9. MakeQuests creates the
 * quest manager and MakeStory the chapter, whose step lists call StoryRecorder by method name. The
 * recorder stores each call with the number of feed lines at that moment, which shows whether a
 * reward appeared before or after a list. MakeQuests comes before MakeStory in each story test.
 * Tests that loop over cases destroy both objects and run a frame before the next case.
 */
#include "QuestStepsFixture.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/daynight/DayNightManager.h"
#include "game/player/held/PickablesScript.h"
#include "game/quests/story/StoryCh0SceneInstance.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/story/TriggerDetectorSummonAreaCh0.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using engine::GameObject;

// Notes the calls of the story's step lists with the number of feed lines shown at that moment.
class StoryRecorder : public engine::Behaviour {
public:
    // Static, so the marks outlive the recorder component and can be read after its tree is
    // destroyed. They also carry over between cases, so a loop that compares whole lists has to
    // clear them.
    static inline std::vector<std::string> marks;
    static inline const RecordedNotices* notices = nullptr;
    // With one feed line shown, Mark("finishQuest:Story0-1") stores "finishQuest:Story0-1@1".
    // Without notices the count is 0.
    void Mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(notices ? notices->feed.size() : 0)); }
};

// Chapter 0 over the quests "Story0-1" .. "Story0-3" (each 1 progress, 5 Lp) and "Story0-14": every list of each
// entry notes "<list>:<quest>"; the after-chapter objects are "After" (shown when done) and "Before".
class StoryTest : public QuestFixture {
protected:
    void SetUp() override
    {
        QuestFixture::SetUp();
        // SetUp runs for each test, but a static local is initialised once per process, so the
        // type is registered a single time. The tree needs that registration to name the component
        // and its method.
        static const bool registered = engine::TypeRegistry::Component<StoryRecorder>("StoryRecorder").Method("Mark", &StoryRecorder::Mark);
        (void)registered;
        StoryRecorder::marks.clear();
        StoryRecorder::notices = &notices;
        StartScene();
        InventoryManager::Instance();
        Frames(2);
    }
    void TearDown() override
    {
        // The recorder is static and would otherwise keep a pointer into a fixture that is about
        // to go.
        StoryRecorder::notices = nullptr;
        QuestFixture::TearDown();
    }
    // The quest manager over the chapter's quests, with the saved list.
    void MakeQuests(const std::vector<Quest_Data>& saved = {})
    {
        // Story0-14 is not linked to the others, so no quest of this chain leads to it. A test
        // brings it in through the saved list.
        std::vector<QuestNPC> chain = {Quest("Story0-1", 1, "Story0-2"), Quest("Story0-2", 1, "Story0-3"), Quest("Story0-3", 1),
                                       Quest("Story0-14", 1)};
        // One reward per quest means one feed line when it is shown, and the tests count on that.
        for (QuestNPC& quest : chain) quest.rewards = {RewardData{RewardType::Lp, 5, ""}};
        quests = Manager(chain, saved);
    }
    static nlohmann::json Marks(const std::string& list, const std::string& quest)
    {
        // The names are pasted into the JSON text without escaping, so they must not contain
        // quotes or backslashes. The argument becomes, for example, "startQuest:Story0-2".
        return nlohmann::json::parse(R"([{"kind": "GenericEventExecution", "genericEvent": [{"target": {"ref": "rec"}, "method": "Mark",
            "arg": ")" + list + ":" + quest +
                                     R"("}]}])");
    }
    // The chapter; with an ending cutscene of no lines for "Story0-1" when asked, and with a start list of
    // "Story0-1" that ends the quest through the story's method by name when asked.
    StoryCh0SceneInstance* MakeStory(bool endingCutscene = false, bool startEndsQuest = false)
    {
        nlohmann::json tree = nlohmann::json::parse(kTree);
        // Index 1 is the story; index 0 is the recorder that its lists refer to.
        nlohmann::json& fields = tree["components"][1]["fields"];
        // Story0-14 gets no entry, so claiming it leaves no marks.
        for (const char* quest : {"Story0-1", "Story0-2", "Story0-3"}) {
            nlohmann::json entry = {{"questID", quest}};
            for (const char* list :
                 {"initializeQuest", "startQuest", "finishQuest", "persistentAfterFinishExecution", "onMorningStartExecution"})
                entry[list] = Marks(list, quest);
            fields["questExecutions"].push_back(entry);
        }
        // Replaces the recorded start list, so a chapter made this way notes no
        // "startQuest:Story0-1". The list calls the story's own method with the quest ID as its
        // only argument.
        if (startEndsQuest)
            fields["questExecutions"][0]["startQuest"] = nlohmann::json::parse(R"([{"kind": "GenericEventExecution", "genericEvent":
                [{"target": {"ref": "story"}, "method": "StartEndingCutscene", "arg": "Story0-1"}]}])");
        if (endingCutscene) {
            engine::Assets::LoadTemplate("UI/Dialogue Box")->Instantiate(nullptr);
            // With no dialogue lines and both fades at 0, nothing in the scene waits for the
            // player or for a fade, so it can end within the frames the test runs.
            const nlohmann::json scene = {{"questID", "Story0-1"},
                                          {"dialogues", nlohmann::json::array()},
                                          {"beginCutsceneFadeToBlackDur", 0},
                                          {"endCutsceneFadeToBlackDur", 0}};
            tree["components"].push_back({{"type", "QuestDialogScript"}, {"fields", {{"finishQuestMultiNPCCutscenes", {scene}}}}});
        }
        engine::Template tpl("Tests/Story", "Story.json", tree);
        std::vector<std::string> errors;
        root = tpl.Instantiate(nullptr, errors);
        // The message is evaluated on failure only, when errors has a first entry to print.
        EXPECT_TRUE(errors.empty()) << errors.front();
        return root->GetComponent<StoryCh0SceneInstance>();
    }
    GameObject* Child(const std::string& name) const { return root->transform()->Find(name)->gameObject(); }
    // The marks without their feed counts.
    static std::vector<std::string> Lists()
    {
        std::vector<std::string> out;
        // Mark puts an '@' before the count, so the cut leaves "initializeQuest:Story0-1" from
        // "initializeQuest:Story0-1@0".
        for (const std::string& mark : StoryRecorder::marks) out.push_back(mark.substr(0, mark.find('@')));
        return out;
    }

    QuestManager* quests = nullptr;
    GameObject* root = nullptr;

private:
    static constexpr const char* kTree = R"({"name": "Chapter 0", "components": [
        {"type": "StoryRecorder", "id": "rec"},
        {"type": "StoryCh0SceneInstance", "id": "story", "fields": {"storyID": "Story0", "questExecutions": [],
            "objectsAfterFinalQuest": {"activateAfterQuest": [{"ref": "after"}], "deactivateAfterQuest": [{"ref": "before"}]}}}],
        "children": [{"name": "After", "id": "after"}, {"name": "Before", "id": "before"}]})";
};

TEST_F(StoryTest, InitialisationRunsTheListsUpToTheCurrentQuestOnlyOnce)
{
    struct Case {
        const char* quest;
        std::vector<Quest_Data> saved;
        std::vector<std::string> lists;
    };
    // A known current quest replays the persistent lists of the quests before it and then runs its
    // own initialize list. Story0-9 has no entry, so only the claimed Story0-1 is replayed. An
    // empty ID stands for a finished line and replays all three persistent lists, even with
    // nothing saved.
    const std::vector<Case> cases = {
        {"Story0-3",
         {{"Story0-1", 1, true}, {"Story0-2", 1, true}},
         {"persistentAfterFinishExecution:Story0-1", "persistentAfterFinishExecution:Story0-2", "initializeQuest:Story0-3"}},
        {"Story0-9", {{"Story0-1", 1, true}}, {"persistentAfterFinishExecution:Story0-1"}},
        {"",
         {},
         {"persistentAfterFinishExecution:Story0-1", "persistentAfterFinishExecution:Story0-2", "persistentAfterFinishExecution:Story0-3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        StoryRecorder::marks.clear();
        MakeQuests(c.saved);
        StoryCh0SceneInstance* story = MakeStory();
        story->InitializeStory({c.quest});
        // The second call names another quest and must leave both the lists and currQuestID as the
        // first call set them.
        story->InitializeStory({"Story0-1"});
        EXPECT_EQ(Lists(), c.lists);
        EXPECT_EQ(story->currQuestID, c.quest);
        engine::Object::Destroy(root);
        // The quest manager goes too, because the next case makes its own. The frame afterwards
        // lets both destructions take effect.
        engine::Object::Destroy(quests->gameObject());
        Frames();
    }
}

TEST_F(StoryTest, EnteringWithTheFinalQuestClaimedEndsTheTutorial)
{
    for (const bool claimed : {false, true}) {
        SCOPED_TRACE(claimed);
        MakeQuests(claimed ? std::vector<Quest_Data>{{"Story0-14", 1, true}} : std::vector<Quest_Data>{});
        StoryCh0SceneInstance* story = MakeStory();
        // Creation already hides this object, so the later check for a claimed final quest sees a
        // real change.
        EXPECT_FALSE(Child("After")->activeSelf());
        // The current quest is Story0-1 in both cases, so the claim of Story0-14 alone decides
        // whether the chapter counts as over.
        story->InitializeStory({"Story0-1"});
        // The manager and the story each hold a flag, and the two must agree.
        EXPECT_EQ(quests->isInTutorial, !claimed);
        EXPECT_EQ(story->isInTutorial, !claimed);
        EXPECT_EQ(Child("After")->activeSelf(), claimed);
        EXPECT_EQ(Child("Before")->activeSelf(), !claimed);
        engine::Object::Destroy(root);
        engine::Object::Destroy(quests->gameObject());
        Frames();
    }
}

TEST_F(StoryTest, TheRewardsShowAfterTheFinishListsWithoutCutsceneAndBeforeThemAfterOne)
{
    for (const bool cutscene : {false, true}) {
        SCOPED_TRACE(cutscene);
        StoryRecorder::marks.clear();
        MakeQuests();
        StoryCh0SceneInstance* story = MakeStory(cutscene);
        story->InitializeStory({"Story0-1"});
        Frames(2);
        quests->StartQuest("Story0-1");
        quests->AddQuestProgress("Story0-1", 1);
        quests->ClaimCompletedQuest("Story0-1");
        // Counted after the claim, so whatever the claim itself added is in both numbers. With 0
        // lines at this point, the marks must end in "@0" without a cutscene, where the lists run
        // before the reward line, and in "@1" after a cutscene, where the reward line comes first.
        const std::string claimedFeed = std::to_string(notices.feed.size());
        const std::string shownFeed = std::to_string(notices.feed.size() + 1);
        story->StartEndingCutscene("Story0-1", false);
        // Leaves the cutscene time to play out; both cases run the same number of frames.
        Frames(30);
        const std::string at = cutscene ? shownFeed : claimedFeed;
        // Guards the step of two back from the end, which would be undefined on a shorter vector.
        ASSERT_GE(StoryRecorder::marks.size(), 2u);
        // The marks before these come from initialising and starting the quest. Taking the very
        // end also shows that no list of the next quest was noted after them.
        const std::vector<std::string> ending(StoryRecorder::marks.end() - 2, StoryRecorder::marks.end());
        EXPECT_EQ(ending, (std::vector<std::string>{"finishQuest:Story0-1@" + at, "persistentAfterFinishExecution:Story0-1@" + at}));
        EXPECT_EQ(std::to_string(notices.feed.size()), shownFeed);
        EXPECT_EQ(story->currQuestID, "Story0-2");
        engine::Object::Destroy(root);
        engine::Object::Destroy(quests->gameObject());
        Frames();
    }
}

TEST_F(StoryTest, AnEventListEndsAQuestThroughTheStorysMethodName)
{
    MakeQuests();
    StoryCh0SceneInstance* story = MakeStory(false, true);
    story->InitializeStory({"Story0-1"});
    quests->StartQuest("Story0-1");
    // Runs the start list, which calls StartEndingCutscene by name. The test adds no progress and
    // claims nothing itself, so the ending comes from that list.
    story->StartStartingCutscene("Story0-1");
    Frames(2);
    const std::vector<std::string> lists = Lists();
    ASSERT_GE(lists.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(lists.end() - 2, lists.end()),
              (std::vector<std::string>{"finishQuest:Story0-1", "persistentAfterFinishExecution:Story0-1"}));
    // Ending Story0-1 moves the story on to the quest that follows it in the chain.
    EXPECT_EQ(story->currQuestID, "Story0-2");
}

TEST_F(StoryTest, AutoCompletionSkipsQuestsNotStartedOrClaimedAlready)
{
    MakeQuests();
    StoryCh0SceneInstance* story = MakeStory();
    story->InitializeStory({"Story0-2"});
    // Story0-3 was never started, so the call must leave it unclaimed.
    story->AutoCompleteQuest("Story0-3");
    EXPECT_FALSE(quests->IsCompletedQuestClaimed("Story0-3")) << "a quest not started is not completed";
    // The first call starts, completes and claims the quest. The two calls after it find it
    // claimed and do nothing, which leaves one claim event, one finish mark and one reward line.
    story->StartAndAutoCompleteQuest("Story0-2");
    story->StartAndAutoCompleteQuest("Story0-2");
    story->AutoCompleteQuest("Story0-2");
    Frames(2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "claimed:Story0-2"), 1);
    const std::vector<std::string> lists = Lists();
    EXPECT_EQ(std::count(lists.begin(), lists.end(), "finishQuest:Story0-2"), 1);
    EXPECT_EQ(notices.feed.size(), 1u) << "the reward is shown once, by the story";
}

TEST_F(StoryTest, APeriodWithoutCurrentQuestDetachesItsCallbackUntilTheStoryIsGone)
{
    MakeQuests();
    DayNightManager* clock = DayNightManager::Instance();
    StoryCh0SceneInstance* story = MakeStory();
    story->InitializeStory({"Story0-1"});
    // The first morning notes the list of Story0-1. The second finds no current quest, notes
    // nothing and detaches the callback, so the third stays silent although the ID is back.
    clock->OnMorningStartEvent.Invoke();
    story->currQuestID.clear();
    clock->OnMorningStartEvent.Invoke();
    story->currQuestID = "Story0-1";
    clock->OnMorningStartEvent.Invoke();
    // The entries have no night list, so this adds no mark even with a current quest.
    clock->OnNightStartEvent.Invoke();
    EXPECT_EQ(Lists(), (std::vector<std::string>{"initializeQuest:Story0-1", "onMorningStartExecution:Story0-1"}));
    engine::Object::Destroy(root);
    Frames();
    // Raised after the story is destroyed, the event must not reach it, so the count stays at two.
    clock->OnNightStartEvent.Invoke();
    EXPECT_EQ(Lists().size(), 2u);
}

TEST_F(StoryTest, TheReferencesFindStoriesByIDAndTypeAndIgnoreUnknownIDs)
{
    MakeQuests();
    StoryCh0SceneInstance* story = MakeStory();
    StoryReferenceManager* references = StoryReferenceManager::Instance();
    // The story can be found as soon as it is instantiated, before it is initialised.
    EXPECT_EQ(references->GetStoryInstance("Story0"), story);
    EXPECT_EQ(references->GetStoryInstance<StoryCh0SceneInstance>(), story);
    EXPECT_EQ(references->GetStoryInstance("Story9"), nullptr);
    // An unknown ID must not fall through to another story, so chapter 0 stays uninitialised until
    // its own ID is used.
    references->SetStoryInitialize("Story9", "Story0-1");
    EXPECT_FALSE(story->isInitialized);
    references->SetStoryInitialize("Story0", "Story0-1");
    EXPECT_TRUE(story->isInitialized);
    engine::Object::Destroy(root);
    // The lookup returns null once the frame has completed the destruction, so callers must not
    // keep the pointer beyond that.
    Frames();
    EXPECT_EQ(references->GetStoryInstance("Story0"), nullptr);
}

// The summoning circle of [vase, vase, lamp] and pickables laid into it.
class SummonTriggerTest : public QuestStepsFixture {
protected:
    // The ID names the object and selects its build item. With a layer other than kPickableLayer
    // the circle has to ignore the object.
    GameObject* Pickable(const std::string& id, int layer = TriggerDetectorSummonAreaCh0::kPickableLayer)
    {
        GameObject* object = GameObject::Create(id);
        object->SetLayer(layer);
        object->AddComponent<engine::BoxCollider>();
        object->AddComponent<PickablesScript>()->itemToPlace = DataManager::Instance()->GetBuildItemData(id);
        return object;
    }
    static void Lay(TriggerDetectorSummonAreaCh0* circle, GameObject* object)
    {
        // Calls the trigger handler directly, so no physics step is needed and the order of the
        // items is exact.
        circle->OnTriggerEnter(object->GetComponent<engine::Collider>());
    }
};

TEST_F(SummonTriggerTest, TheCircleCountsEachRequiredCopyOnceAndKeepsWhatItTook)
{
    auto* circle = GameObject::Create("Circle")->AddComponent<TriggerDetectorSummonAreaCh0>();
    circle->requiredItems = {"vase", "vase", "lamp"};
    int completed = 0;
    circle->OnComplete.AddListener([&completed] { ++completed; });
    GameObject* holder = GameObject::Create("Shelf");
    GameObject* first = Pickable("vase");
    // Given a parent first, so the later check can show that the circle detaches what it takes.
    first->transform()->SetParent(holder->transform());
    // The vase fills one of the two vase places and the lamp the only lamp place, which makes 2.
    // The second lamp finds no place left, the box is not required and the last vase is on layer
    // 0, so the count stays at 2.
    Lay(circle, first);
    Lay(circle, Pickable("lamp"));
    Lay(circle, Pickable("lamp"));
    Lay(circle, Pickable("box"));
    Lay(circle, Pickable("vase", 0));
    EXPECT_EQ(circle->placedItems.size(), 2u) << "a second lamp, a box and an unpickable vase are not taken";
    // A taken item leaves the pickable layer, so the circle cannot take the same object twice.
    EXPECT_EQ(first->layer(), 0);
    EXPECT_EQ(first->transform()->parent(), nullptr);
    circle->OnTriggerExit(first->GetComponent<engine::Collider>());
    EXPECT_EQ(circle->placedItems.size(), 2u) << "a taken item is no longer pickable and stays counted";
    EXPECT_EQ(completed, 0);
    // The second vase fills the last place, making 3 of 3, and the completion event fires exactly
    // once.
    Lay(circle, Pickable("vase"));
    EXPECT_EQ(completed, 1);
    circle->DestroyAllPlacedItems();
    EXPECT_TRUE(circle->placedItems.empty());
}

TEST_F(SummonTriggerTest, RequiredItemsAreGivenBackOnlyWhereBagAndHandMissThem)
{
    auto* story = GameObject::Create("Chapter 0")->AddComponent<StoryCh0SceneInstance>();
    // The vase in the hand counts as owned, so the bag gets none. The lamp is missing and one is
    // added. The box needs 2 and the bag has 1, so only the difference is given. The unknown item
    // must not stop the others.
    story->itemsRequiredOnQ9 = {{"vase", 1}, {"lamp", 1}, {"box", 2}, {"no-such-item", 1}};
    Give("vase", 1, InventoryType::Hand);
    Give("box", 1);
    story->CheckAndGiveItemRequiredQ9();
    EXPECT_EQ(Stock("vase"), 0);
    EXPECT_EQ(Stock("lamp"), 1);
    EXPECT_EQ(Stock("box"), 2);
}

} // namespace

/*
 * Plays cutscenes through a runner and the dialogue box and checks which line is shown, which
 * callbacks run and in what order, and what becomes of NPCs, cameras and the player's input.
 * Scenes are put into the runner's starting or finishing list and begun by id; lines are then left
 * by the box's continue input, by an answer, by time or by a direct skip. Scenes here have no
 * fades unless a test sets them, so a start or an end takes effect within the call. The camera
 * tests add a main camera with a director and measure its distance from known points.
 */
#include "CutsceneFixture.h"
#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UIUtilityManager.h"

#include <glm/geometric.hpp>

namespace {

class CutsceneRunnerTest : public CutsceneFixture {};

TEST_F(CutsceneRunnerTest, LinesFollowTheirNextRulesAnswersAndTimedAdvances)
{
    // What is done to the scene, and the line on screen after it ("" once the scene has ended).
    struct Step {
        enum { Skip, Answer, Wait } what;
        // Seconds for Wait, the index of the option for Answer, not read for Skip.
        float value;
        const char* shown;
    };
    struct Case {
        const char* name;
        std::vector<MultiNPCCutsceneDialogue> lines;
        std::vector<Step> steps;
    };
    // This line has no duration of its own, yet it moves on between 4.9 and 5.1 s, and the
    // continue input leaves it where it is.
    MultiNPCCutsceneDialogue hidden = Line("c-hidden");
    hidden.showDialogue = false;
    MultiNPCCutsceneDialogue timed = Line("c-timed");
    timed.duration = 2.0f;
    MultiNPCCutsceneDialogue asks = Line("c-asks");
    // An option holds the id of its text and the id of the line it leads to. The first leads to an
    // id that no line has, so the choice falls back to the rule of the asking line, which goes on
    // to c-two.
    asks.options = {{"c-answer-lost", "no-such-line"}, {"c-answer-jump", "c-three"}};
    const Case cases[] = {
        {"three plain lines",
         {Line("c-one"), Line("c-two"), Line("c-three")},
         {{Step::Skip, 0, "c-two"}, {Step::Skip, 0, "c-three"}, {Step::Skip, 0, ""}}},
        {"the end mark on line 0", {Line("c-one", "---"), Line("c-two")}, {{Step::Skip, 0, ""}}},
        {"a jump back to line 0 ends", {Line("c-one"), Line("c-two", "c-one")}, {{Step::Skip, 0, "c-two"}, {Step::Skip, 0, ""}}},
        {"a jump forward", {Line("c-one", "c-three"), Line("c-two"), Line("c-three")}, {{Step::Skip, 0, "c-three"}}},
        {"a jump to a missing line ends", {Line("c-one", "c-none"), Line("c-two")}, {{Step::Skip, 0, ""}}},
        {"a hidden line cannot be skipped and goes on after 5 s",
         {hidden, Line("c-two")},
         {{Step::Skip, 0, "c-hidden"}, {Step::Wait, 4.9f, "c-hidden"}, {Step::Wait, 0.2f, "c-two"}}},
        {"a timed line goes on by itself", {timed, Line("c-two")}, {{Step::Wait, 1.9f, "c-timed"}, {Step::Wait, 0.2f, "c-two"}}},
        {"skipping a timed line cancels its wait",
         {Line("c-one"), timed, Line("c-two"), Line("c-three")},
         {{Step::Wait, 1.0f, "c-one"}, {Step::Skip, 0, "c-timed"}, {Step::Skip, 0, "c-two"}, {Step::Wait, 2.5f, "c-two"}}},
        {"an answer to a missing line follows the line's own rule",
         {asks, Line("c-two"), Line("c-three")},
         {{Step::Skip, 0, "c-asks"}, {Step::Answer, 0, "c-two"}}},
        {"an answer jumps", {asks, Line("c-two"), Line("c-three")}, {{Step::Answer, 1, "c-three"}}},
        {"an answer that is not offered changes nothing", {asks, Line("c-two")}, {{Step::Answer, 4, "c-asks"}}},
    };
    for (const Case& c : cases) {
        runner->startingQuestMultiNPCCutscenes = {Scene("flow", c.lines)};
        int done = 0;
        runner->StartStartingCutscene("flow", {}, {}, [&done] { ++done; });
        // With zero fades the first line is on screen as soon as the start call returns, before a
        // frame has run.
        EXPECT_EQ(Shown(), c.lines.front().dialogueStringID) << c.name;
        for (const Step& step : c.steps) {
            // Skip goes through the box as the player's input does, typing finished first, so the
            // box can refuse it for a hidden line. The loop further down calls the runner
            // directly.
            if (step.what == Step::Skip) Continue();
            else if (step.what == Step::Answer) box->ChooseDialogueOption(static_cast<int>(step.value));
            else Seconds(step.value);
            Frames();
            EXPECT_EQ(Shown(), step.shown) << c.name;
        }
        // The callback count has to agree with the screen. A case such as the jump forward stops
        // at c-three with its scene still open, so the count is 0 there and the loop below brings
        // it to 1.
        EXPECT_EQ(done, Shown().empty() ? 1 : 0) << c.name;
        EXPECT_EQ(runner->IsRunning(), !Shown().empty()) << c.name;
        // Plays out the cases whose steps stop before the end, so the next case starts with an
        // idle runner.
        while (runner->IsRunning()) {
            runner->SkipDialogue();
            Seconds(0.1f);
        }
        EXPECT_EQ(done, 1) << c.name << ": the done callback runs once";
        EXPECT_TRUE(PlayerFree()) << c.name;
        Seconds(0.5f);
    }
}

TEST_F(CutsceneRunnerTest, ScenesAreFoundByIdInTheirOwnListAndPreparedFromTheirLines)
{
    engine::GameObject* camera = engine::GameObject::Create("Shared Cam");
    camera->SetActive(false);
    MultiNPCCutsceneStuff starting = Scene("talk", {Line("c-one"), Line("c-two")});
    starting.allDialoguesCam = camera;
    starting.allDialoguesCamSwitchType = CamSwitchType::Tween3s;
    // A new runner gets its lists before its first frames; the one from the fixture has already
    // been through its own with empty lists.
    runner = engine::GameObject::Create("Prepared Runner")->AddComponent<QuestDialogScript>();
    runner->startingQuestMultiNPCCutscenes = {starting};
    runner->finishQuestMultiNPCCutscenes = {Scene("quest-end", {Line("c-three")})};
    Frames();
    // The lines were made without a camera or a switch kind, so both values found here come from
    // the scene's shared camera settings.
    for (const MultiNPCCutsceneDialogue& line : runner->startingQuestMultiNPCCutscenes[0].dialogues) {
        EXPECT_EQ(line.dialogueData.dialogueStringID, line.dialogueStringID);
        EXPECT_EQ(line.staticCam.get(), camera);
        EXPECT_EQ(line.prevCamToThisSwitchType, CamSwitchType::Tween3s);
    }
    // The camera object is renamed after its switch kind; the camera tests below read names of the
    // same form.
    EXPECT_EQ(camera->name(), "Cam Cutscene Tween 3s");

    std::vector<std::string> calls;
    // Makes a callback that records its name, so one list shows both which callbacks ran and in
    // what order. The pointer is kept by value, which holds because the names are string literals.
    const auto note = [&calls](const char* what) { return [&calls, what] { calls.push_back(what); }; };
    // The id exists, but in the finishing list. The failed lookup runs the not-found callback
    // alone and leaves the runner, the box and the input mode untouched.
    runner->StartStartingCutscene("quest-end", note("start"), note("not found"), note("done"));
    EXPECT_EQ(calls, std::vector<std::string>{"not found"}) << "a finishing scene is not a starting one";
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(box->currDialogueRunning(), nullptr);
    EXPECT_FALSE(DialogueMode());

    calls.clear();
    runner->StartEndingCutscene("quest-end", note("start"), note("not found"), note("done"));
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    EXPECT_EQ(runner->currentQuestID, "quest-end");
    EXPECT_EQ(box->currDialogueRunning(), runner);
    EXPECT_EQ(Shown(), "c-three") << "without fades the scene starts in the same frame";
    EXPECT_TRUE(DialogueMode());
    // The scene has a single line and no fade out, so this one skip ends it and runs the done
    // callback before returning.
    runner->SkipDialogue();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "done"}));
    EXPECT_TRUE(runner->currentQuestID.empty());
    EXPECT_FALSE(runner->currentCutscene.has_value());
}

TEST_F(CutsceneRunnerTest, FadesSetTheSceneUpAtBlackAndFinishItAtBlack)
{
    runner->startingQuestMultiNPCCutscenes = {Scene("faded", {Line("c-one")})};
    // A reference into the runner's own list, so the fade times set below reach the scene that
    // will be played. It holds as long as the list is not replaced.
    MultiNPCCutsceneStuff& scene = runner->startingQuestMultiNPCCutscenes[0];
    scene.beginCutsceneFadeToBlackDur = scene.endCutsceneFadeToBlackDur = 0.5f;
    scene.beginCutsceneFadeInDur = scene.endCutsceneFadeInDur = 1.0f;
    engine::CanvasGroup* black = UIUtilityManager::Instance()->_fadeTransitionCG.get();
    ASSERT_NE(black, nullptr);
    int done = 0;
    // The darkness is checked inside the callback, because the screen is at black for just a
    // moment between the two fades.
    runner->StartStartingCutscene("faded", {}, {}, [&done, black] {
        ++done;
        EXPECT_GT(black->alpha(), 0.95f) << "finished at black";
    });
    // Black is reached at 0.5 s. The checks at 0.3 and 0.6 s lie on either side of it, and the one
    // at 1.8 s comes after the 1 s fade-in has ended at 1.5 s.
    Seconds(0.3f);
    EXPECT_EQ(Shown(), "") << "the set-up waits for black";
    Seconds(0.3f);
    EXPECT_EQ(Shown(), "c-one");
    EXPECT_TRUE(DialogueMode());
    Seconds(1.2f);
    EXPECT_LT(black->alpha(), 0.05f);
    runner->SkipDialogue();
    EXPECT_EQ(box->currDialogueRunning(), nullptr) << "the box is free as soon as the scene ends";
    EXPECT_FALSE(runner->IsDialogueSkippable());
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(DialogueMode()) << "the player stays held through the fade";
    // The end gives things back in two stages: the box at once, the player and the done callback
    // at black after 0.5 s. At 0.6 s the 1 s fade-in is still running and the player is already
    // free.
    Seconds(0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(PlayerFree());
}

TEST_F(CutsceneRunnerTest, ASceneBegunWhileOneRunsFinishesTheRunningOneFirst)
{
    NPCControllerScript* first = MakeNPC("First NPC");
    NPCControllerScript* second = MakeNPC("Second NPC");
    MultiNPCCutsceneStuff a = Scene("a", {SaidBy("c-one", first), Line("c-two")});
    // An entry holds the NPC, its place during the scene, its place afterwards and whether it is a
    // quest NPC. With no place for the scene, this one stays where it is until the end moves it to
    // x = 3.
    a.NPCPositions = {{first, nullptr, Spot("First Done", {3, 0, 0}), true}};
    MultiNPCCutsceneStuff b = Scene("b", {SaidBy("c-three", second)});
    MultiNPCCutsceneStuff faded = Scene("faded", {Line("c-four")});
    faded.beginCutsceneFadeToBlackDur = faded.beginCutsceneFadeInDur = 0.5f;
    runner->startingQuestMultiNPCCutscenes = {a, b, faded};
    Frames();

    std::vector<std::string> calls;
    const auto note = [&calls](const char* what) { return [&calls, what] { calls.push_back(what); }; };
    runner->StartStartingCutscene("a", {}, {}, note("a done"));
    ASSERT_TRUE(Talking(first));
    ASSERT_FALSE(TriggerOn(first));
    // The second start finishes the first scene in full inside this call: its done callback runs,
    // its NPC stops talking, gets the trigger back and goes to its end spot. After that the new
    // scene reports its start.
    runner->StartStartingCutscene("b", note("b start"), {}, note("b done"));
    EXPECT_EQ(calls, (std::vector<std::string>{"a done", "b start"}));
    EXPECT_FALSE(Talking(first));
    EXPECT_TRUE(TriggerOn(first)) << "the quest NPC of the replaced scene is given back";
    EXPECT_EQ(first->transform()->position().x, 3.0f);
    EXPECT_EQ(Shown(), "c-three") << "the replaced scene's line is left";
    EXPECT_TRUE(Talking(second));
    EXPECT_TRUE(DialogueMode());
    EXPECT_EQ(runner->currentQuestID, "b");
    runner->SkipDialogue();
    EXPECT_EQ(calls, (std::vector<std::string>{"a done", "b start", "b done"}));
    EXPECT_TRUE(PlayerFree());

    // A scene still fading in is replaced before its set-up, which then never comes.
    calls.clear();
    // The fade to black takes 0.5 s and the replacement comes at 0.2 s, before the set-up. The
    // done callback still runs, so a caller waiting for it is not left hanging.
    runner->StartStartingCutscene("faded", {}, {}, note("faded done"));
    Seconds(0.2f);
    runner->StartStartingCutscene("a", {}, {}, note("a done"));
    EXPECT_EQ(calls, std::vector<std::string>{"faded done"});
    // Two seconds reach far beyond the 0.5 s fade. A set-up left over from the replaced scene
    // would have put c-four on screen by then.
    Seconds(2.0f);
    EXPECT_EQ(Shown(), "c-one");
    EXPECT_EQ(runner->currentQuestID, "a");
    runner->SkipDialogue();
    runner->SkipDialogue();
    EXPECT_EQ(calls, (std::vector<std::string>{"faded done", "a done"}));
    EXPECT_TRUE(PlayerFree());
}

TEST_F(CutsceneRunnerTest, TheTalkingNPCChangesOnlyWithALineThatNamesOne)
{
    NPCControllerScript* first = MakeNPC("First NPC");
    NPCControllerScript* second = MakeNPC("Second NPC");
    // The middle line names no speaker. The talker is therefore first, first, second through the
    // three lines, and nobody after the end.
    runner->startingQuestMultiNPCCutscenes = {Scene("talk", {SaidBy("c-one", first), Line("c-two"), SaidBy("c-three", second)})};
    runner->StartStartingCutscene("talk");
    EXPECT_TRUE(Talking(first));
    runner->SkipDialogue();
    EXPECT_TRUE(Talking(first)) << "a line without a talking NPC leaves the current one talking";
    EXPECT_EQ(runner->currentTalkingNPC.get(), first);
    runner->SkipDialogue();
    EXPECT_FALSE(Talking(first));
    EXPECT_TRUE(Talking(second));
    runner->SkipDialogue();
    EXPECT_FALSE(Talking(second)) << "the end stops the talking";
    EXPECT_EQ(runner->currentTalkingNPC.get(), nullptr);
}

TEST_F(CutsceneRunnerTest, NPCsArePlacedForTheSceneAndOnlyQuestNPCsGetTheirTriggerBackAfterAStartingScene)
{
    NPCControllerScript* quest = MakeNPC("Quest NPC");
    NPCControllerScript* extra = MakeNPC("Extra NPC");
    // The extra NPC begins inactive, so the scene has to activate it as well as place it.
    extra->gameObject()->SetActive(false);
    MultiNPCCutsceneStuff scene = Scene("placed", {Line("c-one")});
    // The quest NPC has both spots; the extra one has no end spot and is not marked as a quest
    // NPC, so it keeps its scene place and its trigger stays off.
    scene.NPCPositions = {{quest, Spot("Quest Stand", {1, 0, 2}, 90), Spot("Quest Done", {5, 0, 5}, 180), true},
                          {extra, Spot("Extra Stand", {-1, 0, 2}), nullptr, false}};
    runner->startingQuestMultiNPCCutscenes = {scene};
    runner->finishQuestMultiNPCCutscenes = {scene};
    // The same scene is played from both lists, starting first. That run gives the quest NPC its
    // trigger back, so the trigger is on when the finishing run begins and its staying off
    // afterwards is due to that run.
    for (const bool finishing : {false, true}) {
        if (finishing) runner->StartEndingCutscene("placed");
        else runner->StartStartingCutscene("placed");
        EXPECT_TRUE(extra->gameObject()->activeSelf());
        EXPECT_FALSE(TriggerOn(quest));
        EXPECT_FALSE(TriggerOn(extra));
        EXPECT_LT(glm::length(quest->transform()->position() - glm::vec3(1, 0, 2)), 1e-4f);
        EXPECT_NEAR(quest->transform()->eulerAngles().y, 90.0f, 1e-3f);
        runner->SkipDialogue();
        EXPECT_LT(glm::length(quest->transform()->position() - glm::vec3(5, 0, 5)), 1e-4f);
        EXPECT_LT(glm::length(extra->transform()->position() - glm::vec3(-1, 0, 2)), 1e-4f) << "no end spot: it stays";
        EXPECT_EQ(TriggerOn(quest), !finishing) << (finishing ? "finishing" : "starting");
        EXPECT_FALSE(TriggerOn(extra));
    }
}

// The main camera rides on a player body; two fixed cameras wait inactive.
class CutsceneCameraTest : public CutsceneFixture {
protected:
    void SetUp() override
    {
        CutsceneFixture::SetUp();
        engine::GameObject* eye = engine::GameObject::Create("Eye");
        eye->SetTag("MainCamera");
        // The body stands at the origin, so the eye's local height of 1.6 is also its world
        // position, which is the home point used below.
        eye->transform()->SetParent(engine::GameObject::Create("Body")->transform(), false);
        eye->transform()->SetLocalPosition({0, 1.6f, 0});
        camera = eye->AddComponent<engine::Camera>();
        director = eye->AddComponent<engine::CameraDirector>();
        // A linear ease makes the halfway checks predictable: after 0.5 s of a 1 s blend the
        // camera is about 5 units from either end of a 10 unit way.
        director->ease = engine::AnimationCurve::Linear(0, 0, 1, 1);
        near = FixedCamera({10, 2, 0});
        far = FixedCamera({0, 2, 20});
    }
    static engine::GameObject* FixedCamera(glm::vec3 at)
    {
        engine::GameObject* object = engine::GameObject::Create("Fixed");
        object->transform()->SetPosition(at);
        object->AddComponent<engine::VirtualCamera>();
        object->SetActive(false);
        return object;
    }
    float From(glm::vec3 point) const { return glm::length(camera->transform()->position() - point); }

    engine::Camera* camera = nullptr;
    engine::CameraDirector* director = nullptr;
    engine::GameObject* near = nullptr;
    engine::GameObject* far = nullptr;
    static constexpr glm::vec3 kHome{0, 1.6f, 0};
};

TEST_F(CutsceneCameraTest, AFixedCameraIsReachedByItsSwitchKindAndTheViewBlendsBackWhenItIsLeft)
{
    MultiNPCCutsceneDialogue blended = Line("c-one");
    blended.staticCam = near;
    blended.prevCamToThisSwitchType = CamSwitchType::Tween1s;
    MultiNPCCutsceneDialogue cut = Line("c-two");
    cut.staticCam = far;
    // Four lines cover the changes in turn: a blend from the player's view, a cut between fixed
    // cameras, a line with no camera, and a blend that the end of the scene has to undo.
    runner->startingQuestMultiNPCCutscenes = {Scene("cams", {blended, cut, Line("c-three"), blended})};
    runner->StartStartingCutscene("cams");
    EXPECT_TRUE(near->activeSelf());
    EXPECT_EQ(near->name(), "Cam Cutscene Tween 1s");
    EXPECT_EQ(runner->activeStaticCam.get(), near);
    Seconds(0.5f);
    EXPECT_GT(From(kHome), 1.0f);
    EXPECT_GT(From({10, 2, 0}), 1.0f) << "halfway through the 1 s blend";
    Seconds(0.6f);
    EXPECT_LT(From({10, 2, 0}), 1e-3f);

    runner->SkipDialogue();
    Frames();
    EXPECT_FALSE(near->activeSelf());
    EXPECT_EQ(far->name(), "Cam Cutscene Cut");
    EXPECT_LT(From({0, 2, 20}), 1e-3f) << "a cut";

    runner->SkipDialogue();
    EXPECT_FALSE(far->activeSelf());
    EXPECT_EQ(runner->activeStaticCam.get(), nullptr);
    Frames();
    EXPECT_LT(From(kHome), 1e-3f) << "leaving a cut camera cuts back to the player's view";

    runner->SkipDialogue();
    Seconds(1.1f);
    EXPECT_LT(From({10, 2, 0}), 1e-3f);
    runner->SkipDialogue();
    EXPECT_FALSE(near->activeSelf()) << "the finish deactivates the camera";
    // The way back uses the kind of the camera that is left. A cut returned at once above; here
    // the 1 s blend is still more than 1 unit from home after 0.5 s and home after 1.1 s.
    Seconds(0.5f);
    EXPECT_GT(From(kHome), 1.0f) << "and the view blends back over the camera's kind";
    Seconds(0.6f);
    EXPECT_LT(From(kHome), 1e-3f);
    EXPECT_FALSE(director->holding());
}

// Ends a scene in six ways and expects the same state after each. The done callback tells them
// apart: it runs when the scene finishes or is replaced, and not when the runner is disabled,
// deactivated or destroyed.
TEST_F(CutsceneCameraTest, DialogueModeAndTheCameraAreGivenBackOnEveryWayASceneEnds)
{
    struct Case {
        const char* name;
        int lines;
        // A plain function pointer, so the lambdas capture nothing and are handed the runner.
        void (*end)(QuestDialogScript*);
        int done; // times the scene's done callback runs
    };
    const Case cases[] = {
        {"the last line is left", 2, [](QuestDialogScript* r) { r->SkipDialogue(), r->SkipDialogue(); }, 1},
        {"a scene without lines", 0, [](QuestDialogScript*) { Seconds(0.1f); }, 1},
        {"the runner is disabled", 2, [](QuestDialogScript* r) { r->SetEnabled(false); }, 0},
        {"the runner's object is deactivated", 2, [](QuestDialogScript* r) { r->gameObject()->SetActive(false); }, 0},
        {"the runner is destroyed", 2, [](QuestDialogScript* r) { engine::Object::Destroy(r->gameObject()); }, 0},
        {"another scene replaces it and ends", 2,
         [](QuestDialogScript* r) {
             // The second scene is started without callbacks, so the one call counted in this case
             // belongs to the scene it replaced.
             r->StartStartingCutscene("other");
             r->SkipDialogue();
         },
         1},
    };
    for (const Case& c : cases) {
        NPCControllerScript* npc = MakeNPC("NPC");
        MultiNPCCutsceneDialogue line = SaidBy("c-one", npc);
        line.staticCam = near;
        line.prevCamToThisSwitchType = CamSwitchType::Tween2s;
        MultiNPCCutsceneStuff scene = Scene("scene", {});
        // The scene without lines keeps an empty list. Dialogue mode is still on right after its
        // start, and the scene then ends by itself.
        if (c.lines > 0) scene.dialogues = {line, line};
        scene.NPCPositions = {{npc, nullptr, nullptr, true}};
        runner->startingQuestMultiNPCCutscenes = {scene, Scene("other", {Line("c-two")})};
        int done = 0;
        runner->StartStartingCutscene("scene", {}, {}, [&done] { ++done; });
        EXPECT_TRUE(DialogueMode()) << c.name;
        // One second is half of the 2 s blend, so the cases with lines end while the camera is
        // still moving. The 2.5 s wait further down covers a full blend back.
        if (c.lines > 0) Seconds(1.0f);
        // The reference tells afterwards whether the runner still exists; the raw pointer cannot,
        // once its object has been destroyed.
        const engine::Ref<QuestDialogScript> held(runner);
        c.end(runner);
        Frames();
        EXPECT_TRUE(PlayerFree()) << c.name;
        EXPECT_EQ(done, c.done) << c.name;
        EXPECT_EQ(box->currDialogueRunning(), nullptr) << c.name;
        EXPECT_FALSE(near->activeSelf()) << c.name;
        EXPECT_FALSE(Talking(npc)) << c.name;
        EXPECT_TRUE(TriggerOn(npc)) << c.name;
        Seconds(2.5f);
        EXPECT_LT(From(kHome), 1e-3f) << c.name;
        EXPECT_FALSE(box->IsDialogueActive()) << c.name << ": no line is left on screen";
        engine::Object::Destroy(npc->gameObject());
        // A destroyed runner is replaced, and one that is disabled or sits on an inactive object
        // is destroyed first. The next case thus begins with a working runner.
        if (!held || !held->isActiveAndEnabled()) {
            if (held) engine::Object::Destroy(held->gameObject());
            runner = engine::GameObject::Create("Runner")->AddComponent<QuestDialogScript>();
        }
        Frames();
    }
}

} // namespace

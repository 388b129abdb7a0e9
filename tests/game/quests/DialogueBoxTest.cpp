/*
 * Drives an instantiated dialogue box frame by frame and checks typing, answers, queueing, fades
 * and the input locks tied to a runner. The fixture builds the box from its content template, adds
 * two lines of its own to the language library and gives the store a player name. Tests queue a
 * line, step frames with Frames(), then read the box's labels, alphas and active flags. Where a
 * runner matters, a fake one is attached to the box, and what the box passes on is read from its
 * counters. Time scale is global, so the tests that set it to zero set it back to one.
 */
#include "../core/StoreTest.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "game/core/GameInputManager.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/ui/localisation/LanguageLibraryManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for the cutscene runner: counts the advances and notes the answers it is handed.
class FakeRunner : public DialogueRunner {
public:
    // The box asks this before it advances the scene; tests flip the field below to get the
    // refusing case.
    bool IsDialogueSkippable() const override { return skippable; }
    void SkipDialogue() override { ++skips; }
    void ChooseDialogueOption(int index) override { chosen.push_back(index); }
    bool skippable = true;
    int skips = 0;
    std::vector<int> chosen;
};

// A save store with the player's name and the dialogue box as authored.
class DialogueBoxTest : public StoreTest {
protected:
    void SetUp() override
    {
        // The content root has to be set before the template is loaded.
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        OfflineDataManager* store = MakeStore();
        std::vector<std::string> errors;
        boxObject = engine::Assets::LoadTemplate("UI/Dialogue Box")->Instantiate(nullptr, errors);
        // The streamed message is evaluated only when the assertion fails, so front() is not
        // called on an empty list.
        ASSERT_TRUE(errors.empty()) << errors.front();
        box = boxObject->GetComponent<DialogueSceneInstance>();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->dialogueOptionButtons.size(), 4u);
        // This entry carries both a placeholder and a colour tag, so typing it covers name
        // replacement and markup together. The next one is three plain characters, for tests that
        // want the typing over within a few frames. The tests expect the first string of a pair on
        // screen.
        LanguageLibraryManager::Instance()->LanguageLibrary["test-line"] = {"Hi {{playerName}}, <color=red>go</color>!", "Hai"};
        LanguageLibraryManager::Instance()->LanguageLibrary["test-short"] = {"Ok.", "Ok."};
        Frames();
        // The name holds a '<' that opens no tag. It must come through the replacement and the
        // stripping as plain text, giving "Hi Mira<3, go!".
        store->playerName = "Mira<3";
    }
    static DialogueData Line(const std::string& id)
    {
        auto speaker = std::make_shared<NPCIconData>();
        speaker->nameStringID = "npc-course-guide-name";
        DialogueData data(speaker);
        data.dialogueStringID = id;
        return data;
    }
    std::string Shown() const { return box->dialogueTMP->label()->text(); }
    // An empty reference counts as inactive, and so does an object whose parent is switched off.
    bool Active(const engine::Ref<engine::GameObject>& object) const { return object && object->activeInHierarchy(); }
    FakeRunner* OwnedByRunner()
    {
        // A new runner is made on a call and replaces the stored pointer; the earlier runner's
        // object is not destroyed here.
        runner = engine::GameObject::Create("Runner")->AddComponent<FakeRunner>();
        box->SetCurrDialogueRunning(runner);
        return runner;
    }
    static bool DialogueMode()
    {
        // True only if the cutscene flag and the three locks are held together. It is not the
        // opposite of PlayerFree: with the cutscene over but the cursor still held, both return
        // false, so a half-finished release is caught.
        const GameInputManager* input = GameInputManager::Instance();
        return input->IsInDialogueCutscene() && input->IsHeld(InputLock::Movement) && input->IsHeld(InputLock::Look) &&
               input->IsHeld(InputLock::Cursor);
    }
    static bool PlayerFree()
    {
        const GameInputManager* input = GameInputManager::Instance();
        return !input->IsInDialogueCutscene() && input->MayPlayerAct() && input->MayPlayerLook() && !input->IsHeld(InputLock::Cursor);
    }

public:
    // These are public because the last test's lambdas reach them through a DialogueBoxTest
    // reference, and C++ refuses protected access through a base-class reference.
    engine::GameObject* boxObject = nullptr;
    DialogueSceneInstance* box = nullptr;
    FakeRunner* runner = nullptr;
};

TEST_F(DialogueBoxTest, TypesTheLineWithThePlayersNameInPlaceOneCharacterAFrameEvenPausedAndNeverHalfATag)
{
    box->AddQueueDialogue(Line("test-line"));
    EXPECT_EQ(box->characterNameTMP->label()->text(), LanguageLibraryManager::GetText("npc-course-guide-name"));
    // Copied now, so that the typed samples are compared with the text as it stood when the line
    // came up.
    const std::string full = box->fullText;
    EXPECT_EQ(engine::RichText::Strip(full), "Hi Mira<3, go!");
    // The first sample is taken before a frame has passed and must be empty. "Hi Mira<3, go!" has
    // 14 visible characters, so 15 samples are expected.
    std::vector<std::string> typed{Shown()};
    // With game time stopped, the typing can only move on if it does not depend on scaled time.
    engine::Time::SetTimeScale(0.0f);
    // The limit of 100 samples ends the loop if the typing stalls, so the test fails on its checks
    // and does not hang.
    while (box->IsTyping() && typed.size() < 100) {
        Frames();
        typed.push_back(Shown());
    }
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(typed.front(), "");
    EXPECT_EQ(typed.back(), full);
    EXPECT_EQ(typed.size(), engine::RichText::Strip(full).size() + 1) << "one more character a frame";
    // A tag cut in half would read as text.
    for (std::size_t i = 1; i < typed.size(); ++i)
        EXPECT_EQ(engine::RichText::Strip(typed[i]), engine::RichText::Strip(full).substr(0, i)) << typed[i];
}

TEST_F(DialogueBoxTest, ContinueFinishesTheTypingFirstThenAsksAnOwningRunnerToAdvance)
{
    struct Case {
        const char* name;
        bool runner;
        bool skippable;
        bool answers;
        // Advances expected from the runner after the second press; the first press must give none
        // in any case.
        int skips;
    };
    const Case cases[] = {
        {"a skippable runner", true, true, false, 1},
        {"a runner that cannot be skipped", true, false, false, 0},
        {"answers shown", true, true, true, 0},
        {"no runner", false, false, false, 0},
    };
    for (const Case& c : cases) {
        FakeRunner* owner = c.runner ? OwnedByRunner() : nullptr;
        if (owner) owner->skippable = c.skippable;
        // The box is shared by the cases, so answers left from the previous one have to be hidden
        // explicitly.
        if (c.answers) box->ShowDialogueOptions({{"general_ok", "a"}});
        else box->HideDialogueOptions();
        box->AddQueueDialogue(Line("test-line"));
        // Three frames leave the 14-character line partly typed, which the first press needs in
        // order to have something to finish.
        Frames(3);
        ASSERT_TRUE(box->IsTyping()) << c.name;
        box->NextDialogueOrChooseOption();
        EXPECT_FALSE(box->IsTyping()) << c.name;
        EXPECT_EQ(Shown(), box->fullText) << c.name;
        EXPECT_EQ(Active(box->dialogueOptionButtonsParent), c.answers) << c.name;
        if (owner) {
            EXPECT_EQ(owner->skips, 0) << c.name << ": the first press only finishes the typing";
        }
        box->NextDialogueOrChooseOption();
        if (owner) {
            EXPECT_EQ(owner->skips, c.skips) << c.name;
        }
        EXPECT_EQ(Shown(), box->fullText) << c.name << ": the box itself never leaves the line";
        // Leaves the line, detaches the runner and lets the window fade, so the next case does not
        // start with a line still showing.
        box->NextDialogue();
        box->SetCurrDialogueRunning(nullptr);
        Frames(30);
    }
}

TEST_F(DialogueBoxTest, UpToFourAnswersAreOfferedOnceTypedAndTheChosenOneGoesToTheRunner)
{
    FakeRunner* owner = OwnedByRunner();
    LogCapture log;
    // Five answers for four buttons: the box logs the excess, and the first four are still offered
    // below.
    box->ShowDialogueOptions({{"general_ok", "a"}, {"general_ok", "b"}, {"test-short", "c"}, {"general_ok", "d"}, {"general_ok", "e"}});
    const std::vector<std::string> lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("MORE THAN 4 DIALOGUE OPTIONS!") != std::string::npos; }));
    box->AddQueueDialogue(Line("test-short"));
    EXPECT_FALSE(Active(box->dialogueOptionButtonsParent)) << "answers wait for the typing";
    EXPECT_FALSE(Active(box->continueInfo));
    EXPECT_FALSE(Active(box->nextDialogueButton));
    // Ten frames are more than the three characters of "Ok." need.
    Frames(10);
    ASSERT_TRUE(Active(box->dialogueOptionButtonsParent));
    for (const auto& button : box->dialogueOptionButtons) EXPECT_TRUE(Active(button->gameObject())) << button->name();
    EXPECT_EQ(box->dialogueOptionButtons[2]->text->label()->text(), "Ok.");

    // The line is already typed, so the new answers show without another frame. Going from four
    // answers to two must also switch off the buttons no longer used.
    box->ShowDialogueOptions({{"general_ok", "a"}, {"test-short", "b"}});
    EXPECT_TRUE(Active(box->dialogueOptionButtons[1]->gameObject()));
    EXPECT_FALSE(Active(box->dialogueOptionButtons[2]->gameObject())) << "a button from the earlier answers";
    box->ChooseDialogueOption(1);
    EXPECT_EQ(owner->chosen, std::vector<int>{1});

    box->HideDialogueOptions();
    EXPECT_FALSE(Active(box->dialogueOptionButtonsParent));
    EXPECT_TRUE(Active(box->continueInfo));
    EXPECT_TRUE(Active(box->nextDialogueButton));
}

TEST_F(DialogueBoxTest, QueuedLinesComeUpOneAtATimeAndTheirCallbacksRunOnce)
{
    std::vector<std::string> events;
    // Builds a callback that records its label. The label is captured by value because it is a
    // parameter of the outer lambda and is gone by the time the callback runs.
    const auto note = [&events](std::string what) { return [&events, what] { events.push_back(what); }; };
    // The third callback belongs to the whole queue: it is passed with the first line, yet "done"
    // is expected after "end 2".
    box->AddQueueDialogue(Line("test-short"), note("start 1"), note("end 1"), note("done"));
    box->AddQueueDialogue(Line("test-line"), note("start 2"), note("end 2"));
    EXPECT_EQ(box->currentDialogue->dialogueStringID, "test-short");
    Frames(30);
    EXPECT_EQ(box->currentDialogue->dialogueStringID, "test-short") << "a line stays until it is left";
    box->NextDialogue();
    EXPECT_EQ(box->currentDialogue->dialogueStringID, "test-line");
    box->NextDialogue();
    EXPECT_FALSE(box->currentDialogue.has_value());
    Frames(30);
    EXPECT_FALSE(box->IsDialogueActive()) << "the window fades out after the last line";
    // A further line without callbacks goes through the box before the events are compared, so an
    // old callback kept by mistake would show up as an extra entry.
    box->AddQueueDialogue(Line("test-short"));
    box->NextDialogue();
    EXPECT_EQ(events, (std::vector<std::string>{"start 1", "end 1", "start 2", "end 2", "done"}));
}

TEST_F(DialogueBoxTest, ALineQueuedWhileTheWindowFadesOutIsShown)
{
    struct Case {
        float shownFor; // seconds the first line is shown before it is left
        float fadingOutFor; // seconds of the fade-out before the next line is queued
    };
    // The cases leave the first line at different points of its fade-in. At 60 frames a second,
    // 0.15 becomes 9 frames and 0.1 becomes 6; a value of 0 leaves the line right after it is
    // queued.
    for (const Case c : {Case{0.15f, 0.1f}, Case{0.0f, 0.05f}, Case{0.5f, 0.1f}}) {
        box->AddQueueDialogue(Line("test-short"));
        Frames(static_cast<int>(c.shownFor * 60.0f));
        box->NextDialogue();
        Frames(static_cast<int>(c.fadingOutFor * 60.0f));
        box->AddQueueDialogue(Line("test-short"));
        // Long enough for a leftover fade-out to finish, so one that was not cancelled would have
        // hidden the new line by now.
        Frames(60);
        EXPECT_TRUE(box->IsDialogueActive()) << c.shownFor << " " << c.fadingOutFor;
        EXPECT_FLOAT_EQ(box->_window->alpha(), 1.0f) << c.shownFor << " " << c.fadingOutFor;
        EXPECT_EQ(box->windowTweenID, -1);
        box->NextDialogue();
        Frames(60);
        EXPECT_FALSE(box->IsDialogueActive());
    }
}

TEST_F(DialogueBoxTest, TheWholeBoxHidesAtOnceAndFadesBackInRealTime)
{
    // Starts a fade-in and overrides it at once with a zero-length hide. The 30 frames that follow
    // outlast the 0.2 seconds, so a surviving fade-in would raise the alpha again.
    box->FadeParent(true, 0.2f);
    box->FadeParent(false, 0.0f);
    EXPECT_FLOAT_EQ(box->parentGroup->alpha(), 0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(box->parentGroup->alpha(), 0.0f) << "the cancelled fade-in does not finish over it";
    // The fade must finish while game time stands still; the scale is restored only after the ten
    // frames have run.
    engine::Time::SetTimeScale(0.0f);
    box->FadeParent(true);
    Frames(10);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(box->parentGroup->alpha(), 1.0f);
    EXPECT_EQ(box->parentTweenID, -1);

    box->FadeParent(false, 0.0f); // a runner's hidden last line
    box->AddQueueDialogue(Line("test-short"));
    EXPECT_FLOAT_EQ(box->parentGroup->alpha(), 1.0f) << "a line queued without a runner shows";
}

TEST_F(DialogueBoxTest, DialogueModeIsHeldWhileARunnerOwnsTheBoxAndGivenBackOnEveryEnd)
{
    struct Case {
        const char* name;
        // A plain function pointer, which works because the lambdas capture nothing and get the
        // fixture as an argument.
        void (*end)(DialogueBoxTest&);
    };
    // The order matters: destroying the box has to stay last, since the loop begins by using the
    // box again.
    const Case cases[] = {
        {"the runner lets the box go", [](DialogueBoxTest& t) { t.box->SetCurrDialogueRunning(nullptr); }},
        {"the runner is destroyed", [](DialogueBoxTest& t) { engine::Object::Destroy(t.runner->gameObject()); }},
        {"the box is switched off", [](DialogueBoxTest& t) { t.boxObject->SetActive(false); }},
        {"the box is destroyed", [](DialogueBoxTest& t) { engine::Object::Destroy(t.boxObject); }},
    };
    for (const Case& c : cases) {
        // Undoes the previous ending: a box that was switched off is turned on again, with no
        // runner attached, before the player is checked to be free.
        box->SetCurrDialogueRunning(nullptr);
        boxObject->SetActive(true);
        ASSERT_TRUE(PlayerFree()) << c.name;
        OwnedByRunner();
        box->AddQueueDialogue(Line("test-short"));
        Frames();
        EXPECT_TRUE(DialogueMode()) << c.name;
        c.end(*this);
        // Gives a destroyed or switched-off object time to be processed before the locks are
        // checked.
        Frames(2);
        EXPECT_TRUE(PlayerFree()) << c.name;
    }
}

} // namespace

/*
 * Checks the shared overlay of messages, fades, loader and save icon in the real screen setup.
 * Tests fetch the manager through Utility and then step the loop, comparing what is visible with
 * the time passed. Several run with the time scale at 0, since these parts must go on while the
 * game is paused or, for messages, wait.
 */
#include "ScreenFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/PopupTexts.h"
#include "game/ui/popups/OpenClosePopUp.h"

#include <cstdlib>

namespace {

class UIUtilityManagerTest : public ScreenFixture {
protected:
    UIUtilityManager* Utility()
    {
        UIUtilityManager* ui = UIUtilityManager::Instance();
        // EXPECT is used because ASSERT can't stand in a function that returns a value.
        EXPECT_TRUE(ui->_popUpText && ui->_fadeTransitionCG && ui->_loaderScreenGO && ui->autosaveIcon);
        return ui;
    }
    static bool Active(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
};

TEST_F(UIUtilityManagerTest, QueuedMessagesShowOneAfterAnotherForTheirOwnDurations)
{
    UIUtilityManager* ui = Utility();
    ui->PopUpText("first", 1.0f);
    ui->PopUpText("");
    ui->PopUpText("second", 0.0f);
    ui->PopUpText("third", 0.5f);
    // Four calls, three entries: the empty text is dropped. The message on screen stays in the
    // queue while it shows.
    EXPECT_EQ(ui->popupTextsQueue().size(), 3u);
    EXPECT_EQ(ui->_popUpText->text(), "first");
    // Each next message starts in the frame after the previous one ends.
    EXPECT_NEAR(RunUntil([&] { return ui->_popUpText->text() == "second"; }), 1.0f, kFrame + 1e-4);
    // A duration of 0 falls back to 2 seconds.
    EXPECT_NEAR(RunUntil([&] { return ui->_popUpText->text() == "third"; }), 2.0f, kFrame + 1e-4);
    // The id is -1 when no message is running.
    EXPECT_NEAR(RunUntil([&] { return ui->ltPopUpText() == -1; }), 0.5f, kFrame + 1e-4);
    EXPECT_EQ(ui->_popUpText->text(), "");
    EXPECT_EQ(ui->_popUpTextCG->alpha(), 1.0f);
}

TEST_F(UIUtilityManagerTest, MessagesWaitWhilePausedButTheDissolveGoesOn)
{
    UIUtilityManager* ui = Utility();
    engine::Time::SetTimeScale(0.0f);
    ui->PopUpText("paused", 0.5f);
    bool dissolved = false;
    ui->CoolerFadeInTransition([&] { dissolved = true; }, 0.0f, 0.5f);
    Run(1.0f);
    // One second is twice the message's duration, so its text would be gone if it ran on real
    // time.
    EXPECT_EQ(ui->_popUpText->text(), "paused");
    EXPECT_TRUE(dissolved);
    // At the end the cutoff lies below zero by the width of the soft edge.
    EXPECT_FLOAT_EQ(ui->coolerTransitionPanel->materialFloat("_Cutoff"), -ui->coolerTransitionPanel->materialFloat("_EdgeSmoothing"));
}

TEST_F(UIUtilityManagerTest, FadeRunsItsActionBlackBetweenTheTwoFades)
{
    UIUtilityManager* ui = Utility();
    std::vector<std::string> steps;
    engine::CanvasGroup* fade = ui->_fadeTransitionCG.get();
    float alphaAtAction = 0.0f;
    ui->FadeTransition(
        [&] {
            steps.push_back("action");
            alphaAtAction = fade->alpha();
        },
        [&] { steps.push_back("faded back"); }, -1.0f, 0.25f, -1.0f, 0.25f);
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    Run(1.0f);
    EXPECT_EQ(steps, (std::vector<std::string>{"action", "faded back"}));
    // The action must run while the panel covers the screen, so what it changes isn't seen.
    EXPECT_GT(alphaAtAction, 0.5f);
    EXPECT_EQ(fade->alpha(), 0.0f);
    EXPECT_FALSE(fade->gameObject()->activeSelf());
}

TEST_F(UIUtilityManagerTest, FadeInOnABlackPanelStaysBlack)
{
    UIUtilityManager* ui = Utility();
    engine::CanvasGroup* fade = ui->_fadeTransitionCG.get();
    fade->SetAlpha(1.0f);
    float lowest = 1.0f;
    ui->FadeInTransition();
    for (int i = 0; i < 20; ++i) {
        Run(kFrame);
        // Tracks the lowest alpha over all frames, because a fade restarting from 0 would still
        // end at 1 and pass a check of the end alone.
        lowest = std::min(lowest, fade->alpha());
    }
    EXPECT_EQ(lowest, 1.0f);
}

TEST_F(UIUtilityManagerTest, LoaderEndsWithItsMessageAndActionUnlessDoneFirst)
{
    RecordNotices();
    UIUtilityManager* ui = Utility();
    int ended = 0;
    ui->StartLoaderScreen(1.0f, "done loading", [&] { ++ended; });
    Run(0.5f);
    ui->DoneLoaderScreen();
    // Runs past the loader's original end at 1 s: ending it early must also cancel its message and
    // action.
    Run(1.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(Active(ui->_loaderScreenGO));
    EXPECT_TRUE(ui->popupTextsQueue().empty());

    ui->StartLoaderScreen(-1.0f);
    // A negative duration sets no time limit, so the loader is still up after 20 seconds.
    Run(20.0f);
    EXPECT_TRUE(Active(ui->_loaderScreenGO));
    // Takes the place of the endless loader, which then ends on this call's time with its message
    // and action.
    ui->StartLoaderScreen(1.0f, "done loading", [&] { ++ended; });
    Run(1.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Active(ui->_loaderScreenGO));
    EXPECT_EQ(ui->_popUpText->text(), "done loading");
}

TEST_F(UIUtilityManagerTest, ManualSaveBlocksEscapeUnderTheLoaderAndShowsTheIcon)
{
    UIUtilityManager* ui = Utility();
    Screens();
    GameManager::Instance();
    RunUntil([] { return GameManager::Instance()->isFinishLoading; });
    GameUIScreensManager::Instance()->ManualSaveBtn();
    // Paused from here on, so the loader, the escape block and the icon must all end on real time.
    engine::Time::SetTimeScale(0.0f);
    EXPECT_TRUE(Flags()->IsEscapeDisabled());
    EXPECT_TRUE(Active(ui->_loaderScreenGO));
    EXPECT_TRUE(Active(ui->autosaveIcon));

    Run(1.0f);
    // A second call starts the icon's time again. It is still up 1.1 s later, when the loader has
    // gone, and is hidden 2.1 s after this call.
    ui->ShowAutoSaveIcon();
    Run(1.1f);
    EXPECT_FALSE(Flags()->IsEscapeDisabled());
    EXPECT_FALSE(Active(ui->_loaderScreenGO));
    EXPECT_TRUE(Active(ui->autosaveIcon));
    Run(1.0f);
    EXPECT_FALSE(Active(ui->autosaveIcon));
}

TEST_F(UIUtilityManagerTest, NoConnectionTellsThePlayerByMessageMode)
{
    setenv(OfflineDataManager::kConnectivityUrlVariable, "http://127.0.0.1:9/", 1);
    RecordNotices();
    UIUtilityManager* ui = Utility();
    OfflineDataManager* store = OfflineDataManager::Instance();
    int notConnected = 0;
    for (int mode : {0, 1, 2, 3}) EXPECT_FALSE(store->CheckForInternet(mode, "no_internet_notice", {}, [&] { ++notConnected; }));
    // The variable belongs to the whole process, so it is removed before the checks, and later
    // tests won't see it.
    unsetenv(OfflineDataManager::kConnectivityUrlVariable);
    // All four modes run the callback, but only one sends a popup text and only one opens a
    // window; the other two tell the player nothing.
    EXPECT_EQ(notConnected, 4);
    EXPECT_EQ(player.popupTexts, std::vector<std::string>{"Left Popup Text:no_internet_notice"});
    EXPECT_EQ(player.noticeWindows, std::vector<std::string>{"no_internet_notice"});
    EXPECT_FALSE(Active(ui->_loaderScreenGO));
}

} // namespace

TEST_F(UIUtilityManagerTest, MessagesSentFromBeneathTheUiShowInTheLanguageInUse)
{
    // Fetched first, so that the manager exists when the registered interface is looked up.
    UIUtilityManager* ui = Utility();
    ASSERT_NE(PopupTexts::Registered(), nullptr);
    // Callers below the UI pass a text id; the sentence expected next is its translation, not the
    // id.
    PopupTexts::Registered()->PopUpTextLanguage("text_add_fail", 3.0f);
    EXPECT_EQ(ui->_popUpText->text(), "The video could not be shown. Please try again later.");
}

/*
 * Drives the paged popup window and the yes/no window of UIUtilityManager and checks what the
 * player is left with: the shown page, button states, actions run, pause and control flags. Every
 * test gets the manager from Utility(), which brings up the screens and the game manager first.
 * The later tests put a window and a game screen up together, since both pause play and take the
 * cursor, and check that closing one does not release what the other still needs. Run() lets time
 * pass where a test waits for a window to open or close.
 */
#include "ScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/popups/PopUpWindowPageScript.h"

#include <functional>
#include <utility>

namespace {

class PopUpWindowTest : public ScreenFixture {
protected:
    // Checks the number of page objects here because the page indexes and the wrapping in the
    // tests below rest on there being three.
    UIUtilityManager* Utility()
    {
        Screens();
        GameManager::Instance();
        UIUtilityManager* ui = UIUtilityManager::Instance();
        EXPECT_EQ(ui->popUpWindowPages.size(), 3u);
        return ui;
    }
    // Even pages carry general_ok and odd ones general_no, so neighbouring pages can be told
    // apart: page 1 reads "No".
    static std::vector<PopUpWindowContent> Pages(int count)
    {
        std::vector<PopUpWindowContent> pages;
        for (int i = 0; i < count; ++i) pages.emplace_back(PopUpPageType::TextOnly, i % 2 ? "general_no" : "general_ok");
        return pages;
    }
    // Returns the index of the one active page, -1 when none is active and -2 when several are.
    // With pages 0 and 2 active, shown goes from -1 to 0 and then to -2, so a comparison with a
    // real index fails.
    static int ShownPage(const UIUtilityManager* ui)
    {
        int shown = -1;
        for (std::size_t i = 0; i < ui->popUpWindowPages.size(); ++i)
            if (ui->popUpWindowPages[i]->gameObject()->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    static std::string Text(const engine::Ref<LocalisedTextLabel>& label) { return label->label()->text(); }
};

TEST_F(PopUpWindowTest, ThreePageTutorialEnablesOkOnlyAfterTheLastPage)
{
    UIUtilityManager* ui = Utility();
    // The last argument makes OK wait until each page has been shown; the one before it is the
    // lock that pauses play, left off here.
    ui->ShowPopUpWindow(PopUpWindowType::Tutorial, Pages(3), {}, false, true);
    EXPECT_EQ(ui->popUpWindowTitle->StringID(), "popup_window_tutorial_title");
    EXPECT_EQ(ui->popUpWindowTitle->label()->color(), ui->popUpNoticeTitleColor);
    EXPECT_TRUE(ui->popUpWindowPageNavBtns->activeSelf());
    EXPECT_EQ(ShownPage(ui), 0);
    EXPECT_FALSE(ui->popUpWindowOkButton->interactable());

    ui->NavigatePopUpContentPage(true);
    EXPECT_FALSE(ui->popUpWindowOkButton->interactable());
    ui->NavigatePopUpContentPage(true);
    EXPECT_EQ(ShownPage(ui), 2);
    EXPECT_TRUE(ui->popUpWindowOkButton->interactable());

    // Showing the window again forgets which pages were seen. Going back from page 0 wraps to page
    // 2, the last one, but page 1 is still unseen; the walk 0, 2, 0, 1 enables OK only at its end,
    // so reaching the last page is not enough by itself.
    ui->ShowPopUpWindow(PopUpWindowType::Tutorial, Pages(3), {}, false, true);
    ui->NavigatePopUpContentPage(false);
    EXPECT_EQ(ShownPage(ui), 2);
    EXPECT_FALSE(ui->popUpWindowOkButton->interactable());
    ui->NavigatePopUpContentPage(true);
    EXPECT_EQ(ShownPage(ui), 0);
    ui->NavigatePopUpContentPage(true);
    EXPECT_TRUE(ui->popUpWindowOkButton->interactable());
}

TEST_F(PopUpWindowTest, PagesFillTheirLabelsAndWrapWithinThePageObjects)
{
    UIUtilityManager* ui = Utility();
    // Five contents meet three page objects, so the length is cut to 3 and three steps forward go
    // 0, 1, 2 and back to 0. OK can be pressed at once because seeing all pages was not asked for.
    ui->ShowPopUpWindow(PopUpWindowType::Alert, Pages(5));
    EXPECT_EQ(ui->popUpPageLength(), 3);
    EXPECT_EQ(ui->popUpWindowTitle->label()->color(), ui->popUpAlertTitleColor);
    EXPECT_TRUE(ui->popUpWindowOkButton->interactable());
    EXPECT_EQ(Text(ui->popUpWindowPages[1]->texts[0]), "No");
    for (int i = 0; i < 3; ++i) ui->NavigatePopUpContentPage(true);
    EXPECT_EQ(ShownPage(ui), 0);
}

TEST_F(PopUpWindowTest, OnePageRequiredStillEnablesOkAndHidesThePageButtons)
{
    UIUtilityManager* ui = Utility();
    // A single page leaves nothing to navigate to, and the page buttons are hidden, so an OK that
    // waited for navigation could never be pressed. The condition is dropped and no seen pages are
    // recorded.
    ui->ShowPopUpWindow(PopUpWindowType::Success, Pages(1), {}, false, true);
    EXPECT_TRUE(ui->popUpWindowOkButton->interactable());
    EXPECT_FALSE(ui->popUpWindowPageNavBtns->activeSelf());
    EXPECT_TRUE(ui->pagesSeen().empty());
}

TEST_F(PopUpWindowTest, OkRunsOnlyTheLatestActionAndCloses)
{
    UIUtilityManager* ui = Utility();
    std::vector<int> ran;
    ui->ShowPopUpWindow(PopUpWindowType::Notice, Pages(1), [&] { ran.push_back(1); });
    // Shown while the first window is still up. Its action takes the place of the earlier one
    // instead of joining it, so a single press gives {2} and not {1, 2}.
    ui->ShowPopUpWindow(PopUpWindowType::Notice, Pages(1), [&] { ran.push_back(2); });
    Run(0.5f);
    EXPECT_TRUE(ui->popUpWindow->gameObject()->activeSelf());
    EXPECT_TRUE(ui->popUpWindowOkButton->Press());
    Run(0.5f);
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_FALSE(ui->popUpWindow->gameObject()->activeSelf());
}

TEST_F(PopUpWindowTest, YesNoWindowRunsItsActionsUnderDefaultTexts)
{
    UIUtilityManager* ui = Utility();
    std::vector<std::string> ran;
    ui->ShowPopUpWindow2Btns(
        "popup_window_alert_title", {}, "no_internet_notice", nullptr, [&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); });
    Run(0.5f);
    EXPECT_EQ(Text(ui->popUpWindow2BtnsYesBtnText), "OK");
    EXPECT_EQ(Text(ui->popUpWindow2BtnsNoBtnText), "No");
    EXPECT_EQ(ui->popUpWindow2BtnsTitle->label()->color(), glm::vec4(1.0f));
    EXPECT_FALSE(Text(ui->popUpWindow2BtnsContent).empty());
    ui->popUpWindow2BtnsYesButton->Press();
    Run(0.5f);
    EXPECT_FALSE(ui->popUpWindow2Btns->gameObject()->activeSelf());

    ui->ShowPopUpWindow2Btns({}, {}, {}, nullptr, {}, [&] { ran.push_back("no"); });
    ui->popUpWindow2BtnsNoButton->Press();
    // Both actions are empty here, and calling an empty std::function throws, so the press has to
    // pass over it. A yes action left from the first window would show up as a third entry in ran.
    ui->ShowPopUpWindow2Btns({}, {}, {}, nullptr, {}, {});
    ui->popUpWindow2BtnsYesButton->Press();
    EXPECT_EQ(ran, (std::vector<std::string>{"yes", "no"}));
}

TEST_F(PopUpWindowTest, LockingWindowPausesAndClosingGivesPlayBack)
{
    UIUtilityManager* ui = Utility();
    ui->ShowPopUpWindow2Btns({}, {}, {}, nullptr, {}, {}, "general_ok", "general_no", true);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(player.cursor);
    EXPECT_FALSE(player.move);
    // No Run() stands between the close and the checks: pause, cursor and movement come back with
    // the call itself, not once some time has passed.
    ui->ClosePopUpWindow2Btns();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(player.cursor);
    EXPECT_TRUE(player.look);
    EXPECT_TRUE(player.move);
}

TEST_F(PopUpWindowTest, ClosingOverAnOpenScreenKeepsThatScreensPauseAndUiMode)
{
    UIUtilityManager* ui = Utility();
    GameUIScreensManager* screens = GameUIScreensManager::Instance();
    FakeScreen* inventory = MakeScreen("Inventory", UIScreenKey::Inventory);
    screens->OpenInventoryScreen();

    // Both passes matter: a locking window must not release the inventory's pause along with its
    // own, and a window that took no lock must not release one it never held.
    for (bool lock : {true, false}) {
        ui->ShowPopUpWindow(PopUpWindowType::Notice, Pages(1), {}, lock);
        ui->ClosePopUpWindow();
        EXPECT_TRUE(Paused()) << lock;
        EXPECT_TRUE(Flags()->IsInUIPanel()) << lock;
        EXPECT_TRUE(player.cursor) << lock;
        EXPECT_FALSE(player.look) << lock;
        EXPECT_FALSE(player.move) << lock;
        EXPECT_EQ(screens->currOpenedScreen(), inventory);
    }
    screens->CloseCurrOpenedScreen();
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(player.move);
}

TEST_F(PopUpWindowTest, EachWindowShownTwiceLetsGoOnItsOneClose)
{
    UIUtilityManager* ui = Utility();
    const std::function<void()> paged = [ui] { ui->ShowPopUpWindow(PopUpWindowType::Notice, Pages(1), {}, true); };
    const std::function<void()> yesNo = [ui] { ui->ShowPopUpWindow2Btns({}, {}, {}, nullptr, {}, {}, "general_ok", "general_no", true); };
    const std::pair<std::function<void()>, std::function<void()>> windows[] = {{paged, [ui] { ui->ClosePopUpWindow(); }},
                                                                               {yesNo, [ui] { ui->ClosePopUpWindow2Btns(); }}};
    for (const auto& [show, close] : windows) {
        // Two shows ask for the lock but one close follows. Play would stay paused if the locks
        // were counted, or if the second show took the already locked state as the one to restore.
        show();
        show();
        close();
        EXPECT_FALSE(Paused());
        EXPECT_TRUE(!player.cursor && player.look && player.move);
    }
}

TEST_F(PopUpWindowTest, AScreenOpenedUnderTheWindowKeepsItsPauseWhenTheWindowCloses)
{
    UIUtilityManager* ui = Utility();
    GameUIScreensManager* screens = GameUIScreensManager::Instance();
    FakeScreen* inventory = MakeScreen("Inventory", UIScreenKey::Inventory);
    // Here the window locks first and the screen opens while it is up, so closing the window
    // cannot simply put back the state from before it was shown.
    ui->ShowPopUpWindow2Btns({}, {}, {}, nullptr, {}, {}, "general_ok", "general_no", true);
    screens->OpenInventoryScreen();
    ui->ClosePopUpWindow2Btns();
    EXPECT_EQ(screens->currOpenedScreen(), inventory);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(player.cursor);
    EXPECT_FALSE(player.move);
    screens->CloseCurrOpenedScreen();
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(player.move);
}

TEST_F(PopUpWindowTest, EscapeAnswersTheShownWindowAndNeverTheScreenBeneath)
{
    // One Escape press: whether the inventory is open beneath, how the window is shown, which
    // actions must run and whether the window is still up afterwards.
    struct Case {
        const char* name;
        bool overInventory;
        std::function<void(UIUtilityManager*, std::vector<std::string>&)> show;
        std::vector<std::string> ran;
        bool windowStays;
    };
    const auto paged = [](int pages, bool allSeen) {
        return [pages, allSeen](UIUtilityManager* ui, std::vector<std::string>& ran) {
            ui->ShowPopUpWindow(
                PopUpWindowType::Notice, Pages(pages), [&ran] { ran.push_back("ok"); }, true, allSeen);
        };
    };
    const auto yesNo = [](UIUtilityManager* ui, std::vector<std::string>& ran) {
        ui->ShowPopUpWindow2Btns(
            {}, {}, {}, nullptr, [&ran] { ran.push_back("yes"); }, [&ran] { ran.push_back("no"); }, "general_ok", "general_no", true);
    };
    // Escape counts as OK for the paged window only while OK is enabled: with three pages and just
    // page 0 seen, no action runs and the window stays.
    const std::vector<Case> cases{
        {"a sign over the inventory closes as OK", true, paged(2, false), {"ok"}, false},
        {"the yes/no window over the inventory answers No", true, yesNo, {"no"}, false},
        {"a tutorial with unseen pages stays", true, paged(3, true), {}, true},
        {"a sign in play closes and opens no pause panel", false, paged(1, false), {"ok"}, false},
    };
    UIUtilityManager* ui = Utility();
    GameUIScreensManager* screens = GameUIScreensManager::Instance();
    FakeScreen* inventory = MakeScreen("Inventory", UIScreenKey::Inventory);
    MakeScreen("Pause", UIScreenKey::Pause);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.overInventory) screens->OpenInventoryScreen();
        // The window's actions hold a reference to this vector, so it has to outlive the press.
        // Each case has its own, and the next show replaces the old actions.
        std::vector<std::string> ran;
        c.show(ui, ran);
        Run(0.5f);
        screens->OnMenuPressed();
        Run(0.5f);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(ui->popUpWindow->gameObject()->activeSelf() || ui->popUpWindow2Btns->gameObject()->activeSelf(), c.windowStays);
        EXPECT_EQ(screens->currOpenedScreen(), c.overInventory ? inventory : nullptr);
        if (c.windowStays) {
            // This window is still up and would take the next Escape as well, so it is closed
            // directly before the screens are tried.
            ui->ClosePopUpWindow();
        } else {
            EXPECT_EQ(Paused(), c.overInventory) << "only the screen's pause is left";
        }
        // With no window left, the same key closes the inventory, or opens the pause panel when no
        // screen is open.
        screens->OnMenuPressed();
        EXPECT_EQ(screens->currOpenedScreen(), c.overInventory ? nullptr : UIScreenRegistry::Find(UIScreenKey::Pause))
            << "the next Escape reaches the screens";
        screens->CloseCurrOpenedScreen();
        EXPECT_FALSE(Paused());
    }
}

} // namespace

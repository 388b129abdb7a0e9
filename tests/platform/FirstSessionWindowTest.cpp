/*
 * Plays a first start through a real window: the language popup, Play, the museum, then its pause,
 * inventory and map screens, with checks of the open screen and the cursor after the inputs. SetUp
 * ends with the main menu loaded and the popup showing, and both the long test and the key tests
 * go on from there. Runs of 30 frames give screens time to open or close before the next input or
 * check.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "game/player/controller/Player.h"
#include "game/ui/map/MapScreenScript.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/screens/MainMenuManager.h"
#include "game/ui/screens/SceneLoadManager.h"
#include "game/ui/screens/UIScreenKey.h"
#include "game/ui/screens/UIScreenRegistry.h"
#include "support/RealWindow.h"

#include <string>

#include <gtest/gtest.h>

namespace {

const std::string kScreens = "DontDestroy (Singleton)/GameUIScreensManager/";

// A new player's first start in a 1280x720 window, played with SDL events only.
class FirstSessionWindowTest : public ::testing::Test {
protected:
    // A skip or a failed assertion here keeps GoogleTest from running the test body, but TearDown
    // still runs, so Close() is also called on a window that was never opened.
    void SetUp() override
    {
        if (!support::RealWindow::DisplayAvailable()) GTEST_SKIP() << "no display (set DISPLAY, e.g. under xvfb-run)";
        ASSERT_TRUE(window.Open(1280, 720));
        ASSERT_TRUE(window.Load("MainMenu"));
        menu = MainMenuManager::Instance();
        ASSERT_NE(menu, nullptr);
        // The tests begin by answering this popup, so they must not start before it is active.
        ASSERT_TRUE(window.FramesUntil([this] { return Shown(menu->popUpSelectLanguage.get()); }, 2.0f)) << "the first start asks";
    }
    void TearDown() override
    {
        window.Close();
        // These settings are static and would otherwise carry over into the next test.
        engine::QualitySettings::Reset();
    }
    static bool Shown(const OpenClosePopUp* popup) { return popup && popup->gameObject()->activeInHierarchy(); }
    // Free and Locked each check the lock mode and the visibility together, so they are not
    // opposites: a cursor that is locked but still visible satisfies neither.
    static bool Free() { return engine::Cursor::lockState() == engine::Cursor::LockMode::None && engine::Cursor::visible(); }
    static bool Locked() { return engine::Cursor::lockState() == engine::Cursor::LockMode::Locked && !engine::Cursor::visible(); }
    static IUIScreen* Open() { return GameUIScreensManager::Instance()->currOpenedScreen(); }
    static IUIScreen* Screen(const char* key) { return UIScreenRegistry::Find(key); }
    // The default of -1 makes a key that was never stored count as not chosen.
    static bool LanguageChosen() { return engine::Preferences::GetInt(MainMenuManager::kLanguageChosenKey, -1) == 1; }

    support::RealWindow window;
    // Not owned, and used only while the main menu is loaded; after Play the test no longer
    // touches it.
    MainMenuManager* menu = nullptr;
};

TEST_F(FirstSessionWindowTest, ClicksAndKeysLeadFromTheLanguageChoiceThroughPlayToTheScreensOfTheMuseum)
{
    EXPECT_TRUE(Free()) << "the menu is played with a free cursor";
    window.Click("Popup Canvas/Language Popup/Panel/Confirm");
    EXPECT_TRUE(LanguageChosen());
    window.Frames(30);
    EXPECT_FALSE(Shown(menu->popUpSelectLanguage.get()));

    window.Click("Main Menu Canvas/Play Button");
    // The scene's name alone does not show that the player can act, so the wait also asks for the
    // end of loading and for control. The Escape sent later needs both.
    ASSERT_TRUE(window.FramesUntil(
        [] {
            return engine::SceneManager::GetActiveScene()->name() == "Museum" && !SceneLoadManager::Instance()->IsInLoading() &&
                   Trekkor::Player::canControl();
        },
        10.0f))
        << "Play leads to the museum";
    EXPECT_TRUE(Locked()) << "where the cursor is locked for looking";
    window.Frames(30);
    // Escape closes an open screen but opens the pause panel when none is open, so the next step
    // depends on this.
    ASSERT_EQ(Open(), nullptr);

    window.Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(Open(), Screen(UIScreenKey::Pause)) << "Escape in play opens the pause panel";
    EXPECT_TRUE(Free());
    window.Frames(30);
    window.Click(kScreens + "Pause Panel/Panel/Resume");
    EXPECT_EQ(Open(), nullptr) << "Resume closes it";
    EXPECT_TRUE(Locked());
    // Resume must also leave time at normal speed, or play would go on slowed or stopped with no
    // panel to explain it.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    window.Tap(SDL_SCANCODE_I);
    EXPECT_EQ(Open(), Screen(UIScreenKey::Inventory));
    EXPECT_TRUE(Free());
    window.Frames(30);
    window.Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(Open(), nullptr) << "Escape closes the open screen";
    EXPECT_TRUE(Locked());
    window.Frames(30);

    window.Tap(SDL_SCANCODE_M);
    // Fatal, because the cast below is dereferenced without a check and would crash on a null
    // screen.
    ASSERT_EQ(Open(), Screen(UIScreenKey::Map));
    EXPECT_TRUE(dynamic_cast<MapScreenScript*>(Open())->isMapOpen);
    window.Frames(30);
    window.Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(Open(), nullptr);
    window.Frames(30);
    EXPECT_EQ(Open(), nullptr) << "the Escape that closed the map opened nothing after it";
    EXPECT_TRUE(Locked());
}

// Enter, the keypad's Enter and Space answer the language choice; another key does not.
class LanguageKeyTest : public FirstSessionWindowTest, public ::testing::WithParamInterface<SDL_Scancode> {};

TEST_P(LanguageKeyTest, TheKeyConfirmsTheLanguageChoice)
{
    // The wrong key goes first, while the popup still waits. That way the change after the second
    // tap can only come from the key under test.
    window.Tap(SDL_SCANCODE_A);
    EXPECT_FALSE(LanguageChosen()) << "another key does not answer";
    window.Tap(GetParam());
    EXPECT_TRUE(LanguageChosen());
    window.Frames(30);
    EXPECT_FALSE(Shown(menu->popUpSelectLanguage.get()));
}

// Each key gets its own fixture, with the window opened and the menu loaded anew, so no answer
// carries over to the next key.
INSTANTIATE_TEST_SUITE_P(Keys, LanguageKeyTest, ::testing::Values(SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_SPACE));

} // namespace

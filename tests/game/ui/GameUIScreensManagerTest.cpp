/*
 * Checks how the screen manager opens and closes screens and what each step does to the pause, the
 * input flags, the player's controls and the HUD. Fake screens are registered under the real keys
 * and count their calls, and the newest live screen under a key is the one that opens. Usually one
 * screen is open at a time; a screen marked to open over others goes on top and hands back to the
 * one below when it closes. The input flags can also be set directly, and the HUD objects follow
 * them.
 */
#include "ScreenFixture.h"
#include "engine/core/GameObject.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/ui/popups/OpenClosePopUp.h"

namespace {

using GameUIScreensManagerTest = ScreenFixture;

TEST_F(GameUIScreensManagerTest, OneScreenAtATimePausesAndEntersUiMode)
{
    GameUIScreensManager* screens = Screens();
    FakeScreen* inventory = MakeScreen("Inventory", UIScreenKey::Inventory);
    FakeScreen* journal = MakeScreen("Journal", UIScreenKey::QuestLog);
    // Fatal, because the panel is dereferenced below.
    ASSERT_TRUE(screens->hudPanel);

    screens->OpenInventoryScreen();
    EXPECT_EQ(screens->currOpenedScreen(), inventory);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Flags()->IsInUIPanel());
    EXPECT_FALSE(screens->hudPanel->activeSelf());
    EXPECT_TRUE(player.cursor);
    EXPECT_FALSE(player.look);
    EXPECT_FALSE(player.move);

    // With the inventory open, both requests are dropped and not kept for later: the journal's
    // count stays 0 and the pause panel stays inactive.
    screens->OpenQuestLogScreen();
    screens->OpenPauseScreen();
    EXPECT_EQ(journal->opened, 0);
    EXPECT_FALSE(dynamic_cast<OpenClosePopUp*>(UIScreenRegistry::Find(UIScreenKey::Pause))->gameObject()->activeSelf());
    EXPECT_EQ(screens->currOpenedScreen(), inventory);

    // The screen closes itself here, and the manager must still release the pause, the UI flag and
    // the player's controls.
    inventory->CloseUI();
    EXPECT_EQ(inventory->closed, 1);
    EXPECT_EQ(screens->currOpenedScreen(), nullptr);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Flags()->IsInUIPanel());
    EXPECT_TRUE(screens->hudPanel->activeSelf());
    EXPECT_FALSE(player.cursor);
    EXPECT_TRUE(player.look);
    EXPECT_TRUE(player.move);

    // With nothing open this does nothing, so the inventory's count stays at 1. The journal can
    // then open, which shows that its refused request left no block behind.
    screens->CloseCurrOpenedScreen();
    EXPECT_EQ(inventory->closed, 1);
    screens->OpenQuestLogScreen();
    EXPECT_EQ(screens->currOpenedScreen(), journal);
}

// Settings may open over the pause screen because opensOverScreen is set. The first close returns
// to the pause screen with both locks still held, and the second releases them.
TEST_F(GameUIScreensManagerTest, SettingsOverPauseClosesBackStepByStep)
{
    GameUIScreensManager* screens = Screens();
    FakeScreen* settings = MakeScreen("Settings", UIScreenKey::Settings);
    settings->opensOverScreen = true;
    auto* pause = dynamic_cast<OpenClosePopUp*>(UIScreenRegistry::Find(UIScreenKey::Pause));
    ASSERT_NE(pause, nullptr);

    screens->OpenPauseScreen();
    Run(0.5f);
    EXPECT_TRUE(pause->gameObject()->activeSelf());
    screens->OpenSettingsScreen();
    EXPECT_EQ(screens->currOpenedScreen(), settings);

    screens->CloseCurrOpenedScreen();
    EXPECT_EQ(settings->closed, 1);
    EXPECT_EQ(screens->currOpenedScreen(), pause);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Flags()->IsInUIPanel());
    // Half a second is long enough for a close animation, so the panel would be gone by now if
    // closing the settings had closed it too.
    Run(0.5f);
    EXPECT_TRUE(pause->gameObject()->activeSelf());

    screens->CloseCurrOpenedScreen();
    EXPECT_EQ(screens->currOpenedScreen(), nullptr);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Flags()->IsInUIPanel());
    // The close animation runs on unscaled time, then the panel goes away.
    Run(0.5f);
    EXPECT_FALSE(pause->gameObject()->activeSelf());
}

// The map is asked for twice, first with nothing open and then over the inventory. Both requests
// leave a notice, so the scene is checked even while another screen is open.
TEST_F(GameUIScreensManagerTest, MapOutsideItsScenesQueuesTheNoticeAndLeavesTheOpenScreen)
{
    RecordNotices();
    GameUIScreensManager* screens = Screens("Sandbox");
    FakeScreen* inventory = MakeScreen("Inventory", UIScreenKey::Inventory);
    FakeScreen* map = MakeScreen("Map", UIScreenKey::Map);

    screens->OpenMapScreen();
    screens->OpenInventoryScreen();
    screens->OpenMapScreen();
    EXPECT_EQ(player.banners, (std::vector<std::string>{"cant-open-map-here@3", "cant-open-map-here@3"}));
    EXPECT_EQ(map->opened, 0);
    EXPECT_EQ(screens->currOpenedScreen(), inventory);
}

// The counterpart of the case above: in this scene the map opens, pauses the game and leaves no
// notice.
TEST_F(GameUIScreensManagerTest, MapOpensInAnAllowedScene)
{
    RecordNotices();
    GameUIScreensManager* screens = Screens("TestCourse");
    FakeScreen* map = MakeScreen("Map", UIScreenKey::Map);
    screens->OpenMapScreen();
    EXPECT_TRUE(player.banners.empty());
    EXPECT_EQ(screens->currOpenedScreen(), map);
    EXPECT_TRUE(Paused());
}

// Blocking escape is a property of the screen, so the flag must go up on opening and down again on
// closing. The inventory does not set it and leaves escape working.
TEST_F(GameUIScreensManagerTest, DisplayAndBattleScreensBlockEscapeWhileOpen)
{
    GameUIScreensManager* screens = Screens();
    MakeScreen("Display", UIScreenKey::Display)->blocksEscape = true;
    MakeScreen("Battle", UIScreenKey::BattleMonster)->blocksEscape = true;
    MakeScreen("Inventory", UIScreenKey::Inventory);
    // Pointers to the two open methods let one loop body cover both screens.
    for (auto open : {&GameUIScreensManager::OpenDisplayScreen, &GameUIScreensManager::OpenBattleMonsterScreen}) {
        (screens->*open)();
        EXPECT_TRUE(Flags()->IsEscapeDisabled());
        screens->CloseCurrOpenedScreen();
        EXPECT_FALSE(Flags()->IsEscapeDisabled());
    }
    screens->OpenInventoryScreen();
    EXPECT_FALSE(Flags()->IsEscapeDisabled());
}

// Each flag governs its own object: one the top right buttons, the other the HUD panel. A timeline
// hides the panel without giving the player a cursor, unlike an open screen.
TEST_F(GameUIScreensManagerTest, InputFlagsShowAndHideTheHudObjects)
{
    GameUIScreensManager* screens = Screens();
    ASSERT_TRUE(screens->topRightButtons);
    Flags()->SetIsTopRightBtnsDisabled(true);
    Flags()->SetIsInTimelineCutscene(true);
    EXPECT_FALSE(screens->topRightButtons->activeSelf());
    EXPECT_FALSE(screens->hudPanel->activeSelf());
    EXPECT_FALSE(player.cursor);
    Flags()->SetIsTopRightBtnsDisabled(false);
    Flags()->SetIsInTimelineCutscene(false);
    EXPECT_TRUE(screens->topRightButtons->activeSelf());
    EXPECT_TRUE(screens->hudPanel->activeSelf());
}

// The HUD panel hides under all three flags, but the hotbar stays under a plain screen. Each case
// clears its flag again, so the next starts with the hotbar visible.
TEST_F(GameUIScreensManagerTest, TheHotbarHidesUnderATimelineOrADialogueButNotUnderAScreen)
{
    GameUIScreensManager* screens = Screens();
    ASSERT_TRUE(screens->hotbar);
    struct Case {
        const char* name;
        void (GameInputManager::*set)(bool);
        bool shown;
    };
    for (const Case& c :
         {Case{"timeline", &GameInputManager::SetIsInTimelineCutscene, false},
          Case{"dialogue", &GameInputManager::SetIsInDialogueCutscene, false}, Case{"screen", &GameInputManager::SetIsInUIPanel, true}}) {
        SCOPED_TRACE(c.name);
        (Flags()->*c.set)(true);
        EXPECT_EQ(screens->hotbar->activeSelf(), c.shown);
        EXPECT_FALSE(screens->hudPanel->activeSelf());
        (Flags()->*c.set)(false);
        EXPECT_TRUE(screens->hotbar->activeSelf());
    }
    // With both cutscene flags up, ending the dialogue must not bring the hotbar back. It returns
    // only when neither flag is set, so the state has to be worked out from both and not from the
    // last change.
    Flags()->SetIsInTimelineCutscene(true);
    Flags()->SetIsInDialogueCutscene(true);
    Flags()->SetIsInDialogueCutscene(false);
    EXPECT_FALSE(screens->hotbar->activeSelf()) << "the timeline still plays";
    Flags()->SetIsInTimelineCutscene(false);
    EXPECT_TRUE(screens->hotbar->activeSelf());
}

// Loading initialises both screens under the key, even the one hidden behind the newer. That
// matters once the newer is destroyed, because the older then opens in its place.
TEST_F(GameUIScreensManagerTest, TheNewestLiveScreenUnderAKeyOpensAndEveryScreenInitialisesAtLoad)
{
    GameUIScreensManager* screens = Screens();
    FakeScreen* older = MakeScreen("Older", UIScreenKey::QuestLog);
    FakeScreen* newer = MakeScreen("Newer", UIScreenKey::QuestLog);
    screens->LoadFrom(*OfflineDataManager::Instance());
    EXPECT_EQ(older->initialised, 1);
    EXPECT_EQ(newer->initialised, 1);

    screens->OpenQuestLogScreen();
    EXPECT_EQ(screens->currOpenedScreen(), newer);
    screens->CloseCurrOpenedScreen();
    // No frame runs before the next open, so the lookup has to pass over the destroyed screen at
    // once.
    engine::Object::Destroy(newer->gameObject());
    screens->OpenQuestLogScreen();
    EXPECT_EQ(screens->currOpenedScreen(), older);
    EXPECT_EQ(newer->opened, 1);
}

// The pause and the UI lock are separate: with pausesGame off, time goes on while the UI flag
// alone stops the player's movement. Closing gives the movement back.
TEST_F(GameUIScreensManagerTest, AScreenThatDoesNotPauseHoldsOnlyTheUiLock)
{
    GameUIScreensManager* screens = Screens();
    FakeScreen* journal = MakeScreen("Journal", UIScreenKey::QuestLog);
    journal->pausesGame = false;
    screens->OpenQuestLogScreen();
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Flags()->IsInUIPanel());
    EXPECT_FALSE(player.move);
    screens->CloseCurrOpenedScreen();
    EXPECT_TRUE(player.move);
}

} // namespace

#pragma once
#include "UiGameTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameInputManager.h"
#include "game/interface/PlayerControls.h"
#include "game/interface/PlayerNotices.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/screens/IUIScreen.h"
#include "game/ui/screens/UIScreenKey.h"
#include "game/ui/screens/UIScreenRegistry.h"

#include <string>
#include <vector>

// A screen that counts its opens and closes.
class FakeScreen : public engine::Behaviour, public IUIScreen {
public:
    void OpenMenu() override { ++opened; }
    void CloseMenu() override { ++closed; }
    void CloseUI() override { GameUIScreensManager::Instance()->CloseCurrOpenedScreen(); }
    void InitialiseScreen() override { ++initialised; }
    int opened = 0;
    int closed = 0;
    int initialised = 0;
};

// Records what reaches the player's controls and the player notices.
class PlayerRecorder : public PlayerControls, public PlayerNotices {
public:
    void SetCursor(bool visible) override { cursor = visible; }
    void SetLook(bool canLook) override { look = canLook; }
    void SetPlayerCanMove(bool canMove) override { move = canMove; }
    void SetHudVisible(bool visible) override { hud = visible; }
    void AddFeedLine(const std::string&, const std::string&, const std::string&, bool, NotifyIconType, const engine::Sprite&) override {}
    void AddBanner(const std::string& textID, const std::string&, bool, const engine::Sprite&, float duration) override
    {
        banners.push_back(textID + "@" + std::to_string(static_cast<int>(duration)));
    }
    void AddPopupText(const std::string& textID, const std::string& popupName) override { popupTexts.push_back(popupName + ":" + textID); }
    void ShowNoticeWindow(const std::string& textID) override { noticeWindows.push_back(textID); }

    bool cursor = false;
    bool look = true;
    bool move = true;
    bool hud = true;
    std::vector<std::string> banners;
    std::vector<std::string> popupTexts;
    std::vector<std::string> noticeWindows;
};

// The game's screen and utility manager templates in a scene of the given name, with a recorded player.
class ScreenFixture : public UiGameTest {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        controlsJoin.Join(&player);
    }
    void TearDown() override
    {
        controlsJoin.Leave();
        noticesJoin.Leave();
        engine::Time::SetTimeScale(1.0f);
        UiGameTest::TearDown();
    }
    // Makes the scene active and the screen manager in it.
    GameUIScreensManager* Screens(const std::string& scene = "TestCourse")
    {
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(scene));
        GameUIScreensManager* screens = GameUIScreensManager::Instance();
        EXPECT_NE(screens, nullptr);
        return screens;
    }
    // A fake screen on its own object, registered under the key (the newest under a key is the one opened).
    static FakeScreen* MakeScreen(const std::string& name, const std::string& key = {})
    {
        FakeScreen* screen = engine::GameObject::Create(name)->AddComponent<FakeScreen>();
        screen->screenKey = key;
        return screen;
    }
    // Sends the notices to the recorder instead of the popups.
    void RecordNotices() { noticesJoin.Join(&player); }
    static GameInputManager* Flags() { return GameInputManager::Instance(); }
    static bool Paused() { return engine::Time::timeScale() == 0.0f; }

    PlayerRecorder player;
    Registration<PlayerControls>::Handle controlsJoin;
    Registration<PlayerNotices>::Handle noticesJoin;
};

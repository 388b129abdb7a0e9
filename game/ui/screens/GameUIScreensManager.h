#pragma once
#include "engine/core/Ref.h"
#include "game/core/InputLock.h"
#include "game/core/SingletonSceneSpecific.h"
#include "game/data/RewardData.h"
#include "game/interface/HudObjects.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class AnimationOpenClose;
class IUIScreen;
class LocalisedTextLabel;
class MoneyHUDDisplayScript;
class OpenClosePopUp;

// Opens the full screens one at a time by the keys they registered under (UIScreenRegistry): an open
// screen holds the UI-panel lock, and the pause and the escape lock when its options ask, with
// itself as the owner. A screen that opens over another returns to it on closing. It owns the HUD
// objects that the input flags show and hide, and the money display.
class GameUIScreensManager : public SingletonSceneSpecific<GameUIScreensManager>, public HudObjects, public SaveParticipant {
public:
    // Adds the type to the content registry.
    static void Register();

    // Editor value; nothing reads it.
    int museumUnlockScreenKey = 0;
    // The HUD, shown and hidden by the HUD flag of the input flags.
    engine::Ref<engine::GameObject> hudPanel;
    // The on-screen controls; activated when the manager starts.
    engine::Ref<engine::GameObject> mobileControls;
    // The top-right HUD buttons, shown and hidden by the input flags.
    engine::Ref<engine::GameObject> topRightButtons;
    // The hand's hotbar, hidden while a timeline or a dialogue plays (not under a screen, which may show it).
    engine::Ref<engine::GameObject> hotbar;
    // The money display.
    engine::Ref<MoneyHUDDisplayScript> moneyDisplayHUD;
    // The name label of the held item.
    engine::Ref<LocalisedTextLabel> hotbarItemNameText;
    // The popularity display's open and close animation.
    engine::Ref<AnimationOpenClose> popularityDisplayHUD;
    // Names of the scenes in which the map may open.
    std::vector<std::string> canOpenMapInThisScene;
    // Editor value; nothing reads it.
    engine::Ref<engine::GameObject> mapKeyIndicator;
    // The panel offering the daily reward for an advertisement.
    engine::Ref<OpenClosePopUp> _adsPanel;
    // The HUD button that opens that panel.
    engine::Ref<engine::GameObject> _buttonAdsDailyReward;

    // Notice queued when the map cannot open in the active scene.
    static constexpr const char* kCantOpenMapID = "cant-open-map-here";
    // Seconds that notice shows.
    static constexpr float kCantOpenMapSeconds = 3.0f;

    // The one open screen (the top one when a screen opened over another), or null.
    IUIScreen* currOpenedScreen() const;

    // Opens the inventory on the bag when no screen is open.
    void OpenInventoryScreen();
    // Opens the inventory beside the selected chest when no screen is open and the scene's chest registry has one.
    void OpenChestScreen();
    // Opens the display-case screen when no screen is open; escape stays blocked while it is open.
    void OpenDisplayScreen();
    // Opens the room-unlock screen when no screen is open.
    void OpenMuseumUnlockScreen();
    // Opens the map when the active scene allows it (else queues the notice) and no screen is open.
    void OpenMapScreen();
    // Opens the quest journal when no screen is open.
    void OpenQuestLogScreen();
    // Opens the monster dex when no screen is open.
    void OpenMonsterDexScreen();
    // Opens the achievement screen when no screen is open.
    void OpenAchievementScreen();
    // Opens the battle-cup screen when no screen is open; escape stays blocked while it is open.
    void OpenBattleMonsterScreen();
    // Shows rewards that were already granted on the claim screen (over an open screen, as its options say): the screen
    // keeps both lists, fills itself from the first and holds the UI-panel, pause and claim-panel
    // locks until it is claimed. False when no claim screen is registered.
    bool OpenRewardScreen(const std::vector<RewardData>& rewards, const std::vector<RewardData>& adsRewards, bool playSound);
    // Opens the pause panel when no screen is open.
    void OpenPauseScreen();
    // Opens the settings screen over the pause panel.
    void OpenSettingsScreen();
    // The "Menu" action (Escape): a shown popup window answers it first; else closes the open screen,
    // or opens the pause panel in play (nothing holds the cursor); does nothing while escape is blocked.
    void OnMenuPressed();
    // Opens the screen registered under the key when no screen is open (or over the open one when its
    // options say so), with its sound; false when nothing opened.
    bool Open(const std::string& key);
    // Opens the screen, holds its locks and makes it the current screen (over the open one, or in its place).
    void OpenScreen(IUIScreen* screen, bool pause = true);
    // Closes the open screen and lets its locks go; the screen it opened over is current again.
    void CloseCurrOpenedScreen();
    // The manual save button: restarts the autosave period, then saves with the loader and the icon.
    void ManualSaveBtn();
    // Saves, shows the loader for 2 s, then returns to the main menu.
    void MainMenu();
    // Opens the advertisement panel and pauses.
    void OpenAdsPanel();
    // Closes the advertisement panel and resumes.
    void CloseAdsPanel();

    // Shows or hides hudPanel.
    void SetHudVisible(bool visible) override;
    // Shows or hides topRightButtons.
    void SetTopRightButtonsVisible(bool visible) override;
    // Shows or hides hotbar.
    void SetHotbarVisible(bool visible) override;
    // Runs at the screens' step of the game manager's load: sets up the money display, then every screen.
    void LoadFrom(const SavedModel& model) override;

protected:
    void OnSingletonInit() override;
    void OnStart() override;

private:
    void OpenInventoryInMode(int mode);
    static void Hold(InputLock lock, const IUIScreen* owner);
    static void Release(InputLock lock, const IUIScreen* owner);

    void ForgetGoneScreens() const;

    // The open screens, the current one last.
    mutable std::vector<IUIScreen*> openScreens_;
    // Its registration as the HUD objects in use.
    Registration<HudObjects>::Handle hudJoin_;
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};

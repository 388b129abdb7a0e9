#pragma once
#include "engine/core/Ref.h"
#include "game/core/SingletonSceneSpecific.h"
#include "game/interface/HudObjects.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"

#include <functional>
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

// Opens the full screens one at a time: the game pauses and the input is in UI-panel mode while
// one is open. It owns the HUD objects that the input flags show and hide, and the money display.
// Screens of other folders are bound as components implementing IUIScreen.
class GameUIScreensManager : public SingletonSceneSpecific<GameUIScreensManager>, public HudObjects, public SaveParticipant {
public:
    // Adds the type to the content registry.
    static void Register();

    // Editor value; nothing reads it.
    int museumUnlockScreenKey = 0;
    // The room-unlock screen.
    engine::Ref<engine::Behaviour> museumUnlockScreen;
    // The pause panel.
    engine::Ref<OpenClosePopUp> pausePanel;
    // The inventory screen, also used for chests.
    engine::Ref<engine::Behaviour> inventoryScreen;
    // The settings screen; it opens over the pause panel.
    engine::Ref<engine::Behaviour> settingsScreen;
    // The quest journal.
    engine::Ref<engine::Behaviour> questLogScreen;
    // The display-case screen.
    engine::Ref<engine::Behaviour> _displayScreen;
    // The monster dex.
    engine::Ref<engine::Behaviour> _monsterDexScreen;
    // The achievement screen.
    engine::Ref<engine::Behaviour> _achievementScreen;
    // The map screen.
    engine::Ref<engine::Behaviour> mapScreen;
    // The battle-cup screen.
    engine::Ref<engine::Behaviour> battleMonsterScreen;
    // The HUD, shown and hidden by the HUD flag of the input flags.
    engine::Ref<engine::GameObject> hudPanel;
    // The on-screen controls; activated when the manager starts.
    engine::Ref<engine::GameObject> mobileControls;
    // The top-right HUD buttons, shown and hidden by the input flags.
    engine::Ref<engine::GameObject> topRightButtons;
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

    // The one open screen, or null.
    IUIScreen* currOpenedScreen() const { return AsScreen(currOpenedScreen_.get()); }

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
    // Opens the pause panel when no screen is open.
    void OpenPauseScreen();
    // Opens the settings screen over the pause panel.
    void OpenSettingsScreen();
    // Opens the screen, enters UI-panel mode, pauses when asked and makes it the current screen.
    void OpenScreen(IUIScreen* screen, bool pause = true);
    // Closes the open screen (the chest first when the inventory shows one); closing settings returns to
    // the pause panel, anything else leaves UI-panel mode.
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
    // Runs at the screens' step of the game manager's load: sets up the money display, then the map.
    void LoadFrom(const SavedModel& model) override;

protected:
    void OnSingletonInit() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    bool NoScreenOpen() const { return currOpenedScreen() == nullptr; }
    void OpenIfNoneOpen(const engine::Ref<engine::Behaviour>& screen, const char* sound, bool disableEscape = false,
                        const std::function<void()>& beforeOpening = {});
    void OpenInventoryInMode(int mode);
    static IUIScreen* AsScreen(engine::Behaviour* behaviour);
    static void PlaySound(const char* name);

    engine::Ref<engine::Behaviour> currOpenedScreen_;
    // Its registration as the HUD objects in use.
    Registration<HudObjects>::Handle hudJoin_;
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};

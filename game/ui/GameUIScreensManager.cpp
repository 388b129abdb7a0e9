/*
 * Tracks one current screen and sends most openings through a shared gate. OpenIfNoneOpen refuses
 * while a screen is up, OpenScreen switches input, stops time and records the screen, and
 * CloseCurrOpenedScreen undoes this. Settings skips the gate and takes the record over from the
 * pause panel, which gets it back on closing. The advertisement panel changes the same input flag
 * and time scale but is not recorded as the current screen. The manager also joins the HUD and
 * save registries, which reach it through its interfaces.
 */
#include "game/ui/GameUIScreensManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/AudioManager.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/core/OfflineDataManager.h"
#include "game/interface/ChestSelection.h"
#include "game/interface/InventoryScreenMode.h"
#include "game/interface/PlayerNotices.h"
#include "game/interface/SaveParticipants.h"
#include "game/ui/AnimationOpenClose.h"
#include "game/ui/IUIScreen.h"
#include "game/ui/LocalisedTextLabel.h"
#include "game/ui/MapScreenScript.h"
#include "game/ui/MoneyHUDDisplayScript.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/SettingsScript.h"
#include "game/ui/UIUtilityManager.h"

#include <algorithm>

void GameUIScreensManager::Register()
{
    // Members are registered under text names, so renaming one in code leaves its registered name
    // unchanged until the string is edited too.
    auto type = engine::TypeRegistry::Component<GameUIScreensManager>("GameUIScreensManager");
    Describe(type);
    type.Field("museumUnlockScreenKey", &GameUIScreensManager::museumUnlockScreenKey)
        .Field("museumUnlockScreen", &GameUIScreensManager::museumUnlockScreen)
        .Field("pausePanel", &GameUIScreensManager::pausePanel)
        .Field("inventoryScreen", &GameUIScreensManager::inventoryScreen)
        .Field("settingsScreen", &GameUIScreensManager::settingsScreen)
        .Field("questLogScreen", &GameUIScreensManager::questLogScreen)
        .Field("_displayScreen", &GameUIScreensManager::_displayScreen)
        .Field("_monsterDexScreen", &GameUIScreensManager::_monsterDexScreen)
        .Field("_achievementScreen", &GameUIScreensManager::_achievementScreen)
        .Field("mapScreen", &GameUIScreensManager::mapScreen)
        .Field("battleMonsterScreen", &GameUIScreensManager::battleMonsterScreen)
        .Field("hudPanel", &GameUIScreensManager::hudPanel)
        .Field("mobileControls", &GameUIScreensManager::mobileControls)
        .Field("topRightButtons", &GameUIScreensManager::topRightButtons)
        .Field("moneyDisplayHUD", &GameUIScreensManager::moneyDisplayHUD)
        .Field("hotbarItemNameText", &GameUIScreensManager::hotbarItemNameText)
        .Field("popularityDisplayHUD", &GameUIScreensManager::popularityDisplayHUD)
        .Field("canOpenMapInThisScene", &GameUIScreensManager::canOpenMapInThisScene)
        .Field("mapKeyIndicator", &GameUIScreensManager::mapKeyIndicator)
        .Field("_adsPanel", &GameUIScreensManager::_adsPanel)
        .Field("_buttonAdsDailyReward", &GameUIScreensManager::_buttonAdsDailyReward)
        .Method("OpenInventoryScreen", &GameUIScreensManager::OpenInventoryScreen)
        .Method("OpenChestScreen", &GameUIScreensManager::OpenChestScreen)
        .Method("OpenDisplayScreen", &GameUIScreensManager::OpenDisplayScreen)
        .Method("OpenMuseumUnlockScreen", &GameUIScreensManager::OpenMuseumUnlockScreen)
        .Method("OpenMapScreen", &GameUIScreensManager::OpenMapScreen)
        .Method("OpenQuestLogScreen", &GameUIScreensManager::OpenQuestLogScreen)
        .Method("OpenMonsterDexScreen", &GameUIScreensManager::OpenMonsterDexScreen)
        .Method("OpenAchievementScreen", &GameUIScreensManager::OpenAchievementScreen)
        .Method("OpenBattleMonsterScreen", &GameUIScreensManager::OpenBattleMonsterScreen)
        .Method("OpenPauseScreen", &GameUIScreensManager::OpenPauseScreen)
        .Method("OpenSettingsScreen", &GameUIScreensManager::OpenSettingsScreen)
        .Method("CloseCurrOpenedScreen", &GameUIScreensManager::CloseCurrOpenedScreen)
        .Method("ManualSaveBtn", &GameUIScreensManager::ManualSaveBtn)
        .Method("MainMenu", &GameUIScreensManager::MainMenu)
        .Method("OpenAdsPanel", &GameUIScreensManager::OpenAdsPanel)
        .Method("CloseAdsPanel", &GameUIScreensManager::CloseAdsPanel);
}

void GameUIScreensManager::OnSingletonInit()
{
    hudJoin_.Join(this);
    // The key decides at which step of the load LoadFrom is called.
    saveJoin_.Join(SaveParticipantKey::Screens, this);
}

void GameUIScreensManager::OnStart()
{
    if (mobileControls) mobileControls->SetActive(true);
}

void GameUIScreensManager::OnDestroyed()
{
    SingletonSceneSpecific<GameUIScreensManager>::OnDestroyed();
}

// A cross-cast between two separate bases: it gives null for a null reference and also for a
// component that doesn't implement IUIScreen, so callers treat a wrongly bound component like an
// unbound one.
IUIScreen* GameUIScreensManager::AsScreen(engine::Behaviour* behaviour) { return dynamic_cast<IUIScreen*>(behaviour); }

void GameUIScreensManager::PlaySound(const char* name)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(name);
}

// The checks come first, so a refused or unbound opening plays no sound and changes no state. A
// null sound opens silently. The beforeOpening callback runs before OpenMenu, so the screen can be
// prepared before it shows.
void GameUIScreensManager::OpenIfNoneOpen(const engine::Ref<engine::Behaviour>& screen, const char* sound, bool disableEscape,
                                          const std::function<void()>& beforeOpening)
{
    if (!NoScreenOpen()) return;
    IUIScreen* target = AsScreen(screen.get());
    if (!target) {
        engine::Log::Warning("GameUIScreensManager: no screen is bound to open here");
        return;
    }
    if (sound) PlaySound(sound);
    if (beforeOpening) beforeOpening();
    OpenScreen(target, true);
    // The block is lifted in CloseCurrOpenedScreen, which compares the open screen with the two
    // that are opened this way. Another screen that passes disableEscape has to be added to that
    // comparison, or escape stays disabled after it closes.
    if (disableEscape) GameInputManager::Instance()->SetIsEscapeDisabled(true);
}

void GameUIScreensManager::OpenInventoryScreen() { OpenInventoryInMode(0); }

void GameUIScreensManager::OpenChestScreen()
{
    const ChestSelection* chests = ChestSelection::Registered();
    if (chests && chests->HasSelectedChest()) OpenInventoryInMode(1);
}

// Mode 0 shows the bag and mode 1 the chest. CloseCurrOpenedScreen tests for the same 1 when it
// decides whether a chest has to be closed, so the two values must stay in step.
void GameUIScreensManager::OpenInventoryInMode(int mode)
{
    engine::Ref<engine::Behaviour> screen = inventoryScreen;
    // The mode is set inside the callback, not before the call, so a refused opening can't switch
    // the window of an inventory that is already showing.
    OpenIfNoneOpen(inventoryScreen, "Open inventory", false, [screen, mode] {
        if (auto* modes = dynamic_cast<InventoryScreenMode*>(screen.get())) modes->SetUIDisplay(mode);
    });
}

void GameUIScreensManager::OpenDisplayScreen() { OpenIfNoneOpen(_displayScreen, "Open Display Case", true); }

void GameUIScreensManager::OpenMuseumUnlockScreen() { OpenIfNoneOpen(museumUnlockScreen, "Open Display Case"); }

void GameUIScreensManager::OpenQuestLogScreen() { OpenIfNoneOpen(questLogScreen, "Open map"); }

void GameUIScreensManager::OpenMonsterDexScreen() { OpenIfNoneOpen(_monsterDexScreen, "Open map"); }

void GameUIScreensManager::OpenAchievementScreen() { OpenIfNoneOpen(_achievementScreen, "Open Achievement"); }

void GameUIScreensManager::OpenBattleMonsterScreen() { OpenIfNoneOpen(battleMonsterScreen, nullptr, true); }

// The panel is held under its own type, so it is wrapped in a Behaviour reference to fit the
// shared gate. An unbound panel ends in the gate's warning.
void GameUIScreensManager::OpenPauseScreen() { OpenIfNoneOpen(engine::Ref<engine::Behaviour>(pausePanel.get()), nullptr); }

void GameUIScreensManager::OpenMapScreen()
{
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    const std::string scene = active ? active->name() : std::string();
    // Names are compared exactly, including case, and an empty list blocks the map in every scene.
    // This test comes before the one for an open screen, so the notice can be queued while another
    // screen is showing.
    if (std::find(canOpenMapInThisScene.begin(), canOpenMapInThisScene.end(), scene) == canOpenMapInThisScene.end()) {
        if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner(kCantOpenMapID, {}, true, {}, kCantOpenMapSeconds);
        return;
    }
    OpenIfNoneOpen(mapScreen, "Open map");
}

// Doesn't ask whether a screen is open, because the pause panel is normally still the current one.
// The panel isn't closed here; settings only replaces it as the recorded screen.
void GameUIScreensManager::OpenSettingsScreen()
{
    IUIScreen* settings = AsScreen(settingsScreen.get());
    if (!settings) {
        engine::Log::Warning("GameUIScreensManager: no settings screen is bound");
        return;
    }
    PlaySound("click");
    OpenScreen(settings, true);
}

// Doesn't check for a screen that is already open: the new one simply replaces the record, so
// callers that need the one-at-a-time rule must test first.
void GameUIScreensManager::OpenScreen(IUIScreen* screen, bool pause)
{
    if (!screen) return;
    screen->OpenMenu();
    GameInputManager::Instance()->SetIsInUIPanel(true);
    if (pause) engine::Time::SetTimeScale(0.0f);
    // Kept as a Behaviour reference and cast back to IUIScreen on reading. A screen that isn't a
    // Behaviour would be recorded as null, and CloseCurrOpenedScreen would then find nothing to
    // close.
    currOpenedScreen_ = dynamic_cast<engine::Behaviour*>(screen);
}

void GameUIScreensManager::CloseCurrOpenedScreen()
{
    IUIScreen* current = currOpenedScreen();
    if (!current) return;
    engine::Behaviour* currentObject = currOpenedScreen_.get();
    // Clean-up is chosen by comparing the open component with the bound ones, so it depends on
    // which screen is open and not on how it was opened.
    if (currentObject == _displayScreen.get() || currentObject == battleMonsterScreen.get()) {
        GameInputManager::Instance()->SetIsEscapeDisabled(false);
    } else if (currentObject == inventoryScreen.get()) {
        auto* modes = dynamic_cast<InventoryScreenMode*>(currentObject);
        // The window is read and the chest closed while the inventory is still open, before
        // CloseMenu runs.
        if (ChestSelection* chests = ChestSelection::Registered(); chests && modes && modes->CurrWindow() == 1) chests->CloseChest();
    }
    current->CloseMenu();
    // The early return keeps UI-panel mode and the zero time scale, as the pause panel is still
    // up. Opening pause, then settings, and closing once leaves pause current at scale 0; closing
    // again leaves no screen and scale 1.
    if (settingsScreen && currentObject == settingsScreen.get() && pausePanel) {
        currOpenedScreen_ = pausePanel.get();
        return;
    }
    currOpenedScreen_.Reset();
    GameInputManager::Instance()->SetIsInUIPanel(false);
    // Sets normal speed outright; a different scale in force before the screen opened is not
    // restored.
    engine::Time::SetTimeScale(1.0f);
}

void GameUIScreensManager::ManualSaveBtn()
{
    // The timer restarts even when there is no data store to save to.
    if (GameManager::HasInstance()) GameManager::Instance()->ResetAutoSaveTimer();
    if (OfflineDataManager* store = OfflineDataManager::Instance()) store->ManualSave();
}

void GameUIScreensManager::MainMenu()
{
    if (OfflineDataManager* store = OfflineDataManager::Instance()) store->SaveAllData(true, false, true);
    UIUtilityManager::Instance()->StartLoaderScreen(
        2.0f, {}, [] { engine::Log::Warning("GameUIScreensManager: the main menu cannot be reached: the game has no scene loader yet"); },
        true);
}

void GameUIScreensManager::OpenAdsPanel()
{
    // Without a panel, input mode and time scale stay untouched, so the game can't be paused
    // behind nothing.
    if (!_adsPanel) return;
    _adsPanel->OpenMenu();
    GameInputManager::Instance()->SetIsInUIPanel(true);
    engine::Time::SetTimeScale(0.0f);
}

void GameUIScreensManager::CloseAdsPanel()
{
    if (!_adsPanel) return;
    _adsPanel->CloseMenu();
    GameInputManager::Instance()->SetIsInUIPanel(false);
    engine::Time::SetTimeScale(1.0f);
}

void GameUIScreensManager::SetHudVisible(bool visible)
{
    if (hudPanel) hudPanel->SetActive(visible);
}

void GameUIScreensManager::SetTopRightButtonsVisible(bool visible)
{
    if (topRightButtons) topRightButtons->SetActive(visible);
}

// The model isn't read here: settings, the money display and the map are each told to refresh
// themselves, in that order. The casts skip a screen that is unbound or of another type.
void GameUIScreensManager::LoadFrom(const SavedModel&)
{
    if (auto* settings = dynamic_cast<SettingsScript*>(settingsScreen.get())) settings->LoadSetting();
    if (moneyDisplayHUD) moneyDisplayHUD->Init();
    if (auto* map = dynamic_cast<MapScreenScript*>(mapScreen.get())) map->Init();
}

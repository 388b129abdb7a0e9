/*
 * Opens and closes the full screens and keeps the input locks in step with them. Open looks a
 * screen up by key and decides whether it may open, then OpenScreen shows it, takes its locks and
 * puts it last in openScreens_, whose last entry is the current screen. CloseCurrOpenedScreen
 * undoes this for that entry, and the one before it becomes current. Since locks are held per
 * owner, closing a screen leaves the locks of the screen below in place. The advertisement panel
 * takes locks too but stays outside the list.
 */
#include "game/ui/screens/GameUIScreensManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/ChestSelection.h"
#include "game/interface/InventoryScreenMode.h"
#include "game/interface/MinigameRewardPanel.h"
#include "game/interface/PlayerNotices.h"
#include "game/interface/SaveParticipants.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/rewards/ClaimRewardScript.h"
#include "game/ui/screens/IUIScreen.h"
#include "game/ui/screens/SceneLoadManager.h"
#include "game/ui/screens/UIScreenKey.h"
#include "game/ui/screens/UIScreenRegistry.h"
#include "game/ui/widgets/MoneyHUDDisplayScript.h"

#include <algorithm>

void GameUIScreensManager::Register()
{
    auto type = engine::TypeRegistry::Component<GameUIScreensManager>("GameUIScreensManager");
    Describe(type);
    type.Field("museumUnlockScreenKey", &GameUIScreensManager::museumUnlockScreenKey)
        .Field("hudPanel", &GameUIScreensManager::hudPanel)
        .Field("mobileControls", &GameUIScreensManager::mobileControls)
        .Field("topRightButtons", &GameUIScreensManager::topRightButtons)
        .Field("hotbar", &GameUIScreensManager::hotbar)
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
        .Method("OnMenuPressed", &GameUIScreensManager::OnMenuPressed)
        .Method("CloseCurrOpenedScreen", &GameUIScreensManager::CloseCurrOpenedScreen)
        .Method("ManualSaveBtn", &GameUIScreensManager::ManualSaveBtn)
        .Method("MainMenu", &GameUIScreensManager::MainMenu)
        .Method("OpenAdsPanel", &GameUIScreensManager::OpenAdsPanel)
        .Method("CloseAdsPanel", &GameUIScreensManager::CloseAdsPanel);
}

void GameUIScreensManager::OnSingletonInit()
{
    hudJoin_.Join(this);
    // Joining under the Screens key is what ties LoadFrom to the screens' step of the load.
    saveJoin_.Join(SaveParticipantKey::Screens, this);
}

void GameUIScreensManager::OnStart()
{
    if (mobileControls) mobileControls->SetActive(true);
}

void GameUIScreensManager::Hold(InputLock lock, const IUIScreen* owner) { GameInputManager::Instance()->Hold(lock, owner); }

void GameUIScreensManager::Release(InputLock lock, const IUIScreen* owner)
{
    // Unlike Hold, this may run when the input manager no longer exists, and then there is no lock
    // left to give back.
    if (GameInputManager::HasInstance()) GameInputManager::Instance()->Release(lock, owner);
}

void GameUIScreensManager::ForgetGoneScreens() const
{
    // A screen leaves the registry in its destructor, so one destroyed while open is found here by
    // its address alone, without touching the dead object. This must run before an entry of
    // openScreens_ is used.
    std::erase_if(openScreens_, [](IUIScreen* s) { return !UIScreenRegistry::IsListed(s); });
}

IUIScreen* GameUIScreensManager::currOpenedScreen() const
{
    // Even this const query first drops destroyed screens, which is why openScreens_ is mutable.
    ForgetGoneScreens();
    return openScreens_.empty() ? nullptr : openScreens_.back();
}

bool GameUIScreensManager::Open(const std::string& key)
{
    IUIScreen* screen = UIScreenRegistry::Find(key);
    if (!screen) {
        engine::Log::Warning("GameUIScreensManager: no screen is registered under '{}'", key);
        return false;
    }
    // The test comes before the sound, so a refused screen stays silent. A screen with
    // opensOverScreen set passes whether or not another one is open.
    if (currOpenedScreen() && !screen->opensOverScreen) return false;
    if (!screen->openSound.empty())
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(screen->openSound);
    OpenScreen(screen, screen->pausesGame);
    return true;
}

void GameUIScreensManager::OpenInventoryScreen() { OpenInventoryInMode(0); }

void GameUIScreensManager::OpenChestScreen()
{
    const ChestSelection* chests = ChestSelection::Registered();
    if (chests && chests->HasSelectedChest()) OpenInventoryInMode(1);
}

void GameUIScreensManager::OpenInventoryInMode(int mode)
{
    auto* modes = dynamic_cast<InventoryScreenMode*>(UIScreenRegistry::Find(UIScreenKey::Inventory));
    // The mode changes only when nothing is open. Otherwise a request that Open goes on to refuse
    // would still switch the display of an inventory already on screen.
    if (modes && !currOpenedScreen()) modes->SetUIDisplay(mode);
    Open(UIScreenKey::Inventory);
}

void GameUIScreensManager::OpenDisplayScreen() { Open(UIScreenKey::Display); }

void GameUIScreensManager::OpenMuseumUnlockScreen() { Open(UIScreenKey::MuseumUnlock); }

void GameUIScreensManager::OpenQuestLogScreen() { Open(UIScreenKey::QuestLog); }

void GameUIScreensManager::OpenMonsterDexScreen() { Open(UIScreenKey::MonsterDex); }

void GameUIScreensManager::OpenAchievementScreen() { Open(UIScreenKey::Achievement); }

void GameUIScreensManager::OpenBattleMonsterScreen() { Open(UIScreenKey::BattleMonster); }

bool GameUIScreensManager::OpenRewardScreen(const std::vector<RewardData>& rewards, const std::vector<RewardData>& adsRewards,
                                            bool playSound)
{
    // The cast gives null both when the key has no screen and when the screen found is of another
    // type, so one test covers both cases.
    auto* claim = dynamic_cast<ClaimRewardScript*>(UIScreenRegistry::Find(UIScreenKey::ClaimReward));
    if (!claim) {
        engine::Log::Warning("GameUIScreensManager: no claim screen is registered; the rewards are not shown");
        return false;
    }
    claim->rewardData = rewards;
    claim->rewardAdsData = adsRewards;
    claim->SetReward({}, playSound);
    GameInputManager* locks = GameInputManager::Instance();
    // Read before OpenScreen, which takes the UI-panel lock for the claim screen itself; read
    // afterwards, the value would no longer tell the state before it opened.
    claim->isPrevInUIPanel = locks->IsInUIPanel();
    OpenScreen(claim, true);
    // CloseCurrOpenedScreen releases the UI-panel, pause and escape locks but not this one, so
    // closing the screen through it does not end the claim-panel lock.
    Hold(InputLock::ClaimRewardPanel, claim);
    return true;
}

void GameUIScreensManager::OpenPauseScreen() { Open(UIScreenKey::Pause); }

void GameUIScreensManager::OpenSettingsScreen() { Open(UIScreenKey::Settings); }

void GameUIScreensManager::OnMenuPressed()
{
    // The order sets the priority. A popup may answer even while escape is disabled; after that
    // the escape lock blocks both closing the current screen and opening the pause panel.
    if (UIUtilityManager::HasInstance() && UIUtilityManager::Instance()->AnswerEscape()) return;
    const GameInputManager* locks = GameInputManager::Instance();
    if (locks->IsEscapeDisabled()) return;
    if (currOpenedScreen()) CloseCurrOpenedScreen();
    else if (locks->MayPlayerAct() && !locks->IsHeld(InputLock::Cursor)) OpenPauseScreen();
}

void GameUIScreensManager::OpenMapScreen()
{
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    const std::string scene = active ? active->name() : std::string();
    // The active scene's name has to equal a list entry exactly, case included. An empty list
    // therefore refuses the map everywhere and shows the notice instead.
    if (std::find(canOpenMapInThisScene.begin(), canOpenMapInThisScene.end(), scene) == canOpenMapInThisScene.end()) {
        if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner(kCantOpenMapID, {}, true, {}, kCantOpenMapSeconds);
        return;
    }
    Open(UIScreenKey::Map);
}

// Direct callers skip the checks and the sound of Open. The screen is its own lock owner, so the
// same pointer has to be used when the locks are released.
void GameUIScreensManager::OpenScreen(IUIScreen* screen, bool pause)
{
    if (!screen) return;
    screen->OpenMenu();
    Hold(InputLock::UIPanel, screen);
    if (pause) Hold(InputLock::Pause, screen);
    if (screen->blocksEscape) Hold(InputLock::EscapeDisabled, screen);
    // Through Open the list is normally empty here, since a screen that does not open over others
    // is refused while one is open. The replacement matters to direct callers such as
    // OpenRewardScreen.
    if (!screen->opensOverScreen) {
        for (IUIScreen* replaced : openScreens_)
            for (InputLock lock : {InputLock::UIPanel, InputLock::Pause, InputLock::EscapeDisabled}) Release(lock, replaced);
        openScreens_.clear();
    }
    // Removing the screen first keeps it in the list once. With A and then B open, opening A over
    // them gives B, A, so A is current and closing it returns to B.
    std::erase(openScreens_, screen);
    openScreens_.push_back(screen);
}

void GameUIScreensManager::CloseCurrOpenedScreen()
{
    IUIScreen* current = currOpenedScreen();
    if (!current) return;
    // Both calls run while the screen is still last in the list and its locks are held. They must
    // not add or remove open screens, because pop_back takes whatever entry is last at that point.
    current->OnScreenClosing();
    current->CloseMenu();
    openScreens_.pop_back();
    // Only this owner's locks go: when settings opened over the pause panel closes, the pause
    // panel's own hold remains and the game stays paused.
    for (InputLock lock : {InputLock::UIPanel, InputLock::Pause, InputLock::EscapeDisabled}) Release(lock, current);
}

void GameUIScreensManager::ManualSaveBtn()
{
    if (GameManager::HasInstance()) GameManager::Instance()->ResetAutoSaveTimer();
    if (OfflineDataManager* store = OfflineDataManager::Instance()) store->ManualSave();
}

void GameUIScreensManager::MainMenu()
{
    // Saving comes before the loader starts, while this scene is still loaded; the scene change
    // happens only in the loader's callback.
    if (OfflineDataManager* store = OfflineDataManager::Instance()) store->SaveAllData(true, false, true);
    UIUtilityManager::Instance()->StartLoaderScreen(
        2.0f, {}, [] { SceneLoadManager::Instance()->GoToMainMenu(); }, true);
}

void GameUIScreensManager::OpenAdsPanel()
{
    if (!_adsPanel) return;
    _adsPanel->OpenMenu();
    // The panel never enters openScreens_, so CloseCurrOpenedScreen cannot find it or free these
    // two locks. CloseAdsPanel has to release them with the same owner.
    Hold(InputLock::UIPanel, _adsPanel.get());
    Hold(InputLock::Pause, _adsPanel.get());
}

void GameUIScreensManager::CloseAdsPanel()
{
    if (!_adsPanel) return;
    _adsPanel->CloseMenu();
    Release(InputLock::UIPanel, _adsPanel.get());
    Release(InputLock::Pause, _adsPanel.get());
}

void GameUIScreensManager::SetHudVisible(bool visible)
{
    if (hudPanel) hudPanel->SetActive(visible);
}

void GameUIScreensManager::SetTopRightButtonsVisible(bool visible)
{
    if (topRightButtons) topRightButtons->SetActive(visible);
}

void GameUIScreensManager::SetHotbarVisible(bool visible)
{
    if (hotbar) hotbar->SetActive(visible);
}

void GameUIScreensManager::LoadFrom(const SavedModel&)
{
    // The HUD's money display and every other balance row under the screens (the bag's) follow this scene's balances.
    for (MoneyHUDDisplayScript* display : gameObject()->GetComponentsInChildren<MoneyHUDDisplayScript>(true)) display->Init();
    if (MinigameRewardPanel* panel = MinigameRewardPanel::Registered()) panel->Initialize();
    // The registry also lists closed screens on inactive objects, since they join in their
    // constructor, so each is set up before its first opening. The money displays and the reward
    // panel come first.
    for (IUIScreen* screen : UIScreenRegistry::All()) screen->InitialiseScreen();
}

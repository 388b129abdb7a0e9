/*
 * Runs the main menu, from its delayed appearance to the language question and the account reset.
 * OnStart launches two independent routines: one waits for the save file before it decides on the
 * language popup, the other shows the canvas after a fixed delay. The question is asked on the
 * first start and after a reset, and askingLanguage_ lets the keyboard confirm it while it is
 * pending.
 */
#include "game/ui/screens/MainMenuManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/core/Singleton.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/screens/SceneLoadManager.h"
#include "game/ui/screens/SettingsScript.h"

namespace {

// Destroys the persistent managers that hold parts of the saved record, so that the next scene makes them anew
// and they load the store's defaults instead of writing the old game back at the next save.
void EndPersistentParticipants()
{
    // The loop casts each number below Count to a key, so the enum's values have to run from 0
    // without gaps, with Count last.
    for (int key = 0; key < static_cast<int>(SaveParticipantKey::Count); ++key) {
        // A cast across from the participant interface to the component; it is null for an unused
        // key and for a participant that is not a component, and both are skipped.
        auto* manager = dynamic_cast<engine::Component*>(SaveParticipants::Find(static_cast<SaveParticipantKey>(key)));
        // Participants outside the persistent root are left alone, as they belong to their scene
        // and end with it.
        if (manager && !manager->gameObject()->destroyed() && IsUnderPersistentRoot(manager->gameObject()))
            engine::Object::Destroy(manager->gameObject());
    }
}

} // namespace

void MainMenuManager::Register()
{
    engine::TypeRegistry::Component<MainMenuManager>("MainMenuManager")
        .Field("mainMenuCanvas", &MainMenuManager::mainMenuCanvas)
        .Field("settingsMenu", &MainMenuManager::settingsMenu)
        .Field("popUpExit", &MainMenuManager::popUpExit)
        .Field("popUpResetAccount", &MainMenuManager::popUpResetAccount)
        .Field("resetAccConfirmationInput", &MainMenuManager::resetAccConfirmationInput)
        .Field("resetAccWrongKeywordNotice", &MainMenuManager::resetAccWrongKeywordNotice)
        .Field("popUpSelectLanguage", &MainMenuManager::popUpSelectLanguage)
        .Field("languageDropdown", &MainMenuManager::languageDropdown)
        .Field("bgmAudioID", &MainMenuManager::bgmAudioID)
        .Method("OnButtonPlay", &MainMenuManager::OnButtonPlay)
        .Method("OpenSettings", &MainMenuManager::OpenSettings)
        .Method("OpenExitPopUp", &MainMenuManager::OpenExitPopUp)
        .Method("CloseExitPopUp", &MainMenuManager::CloseExitPopUp)
        .Method("ExitGame", &MainMenuManager::ExitGame)
        .Method("OpenResetAccountPopUp", &MainMenuManager::OpenResetAccountPopUp)
        .Method("CloseResetAccountPopUp", &MainMenuManager::CloseResetAccountPopUp)
        .Method("ResetSaveFile", &MainMenuManager::ResetSaveFile)
        .Method("ConfirmLanguage", &MainMenuManager::ConfirmLanguage)
        .Method("LinkAccountBtn", &MainMenuManager::LinkAccountBtn)
        .Method("LogOut", &MainMenuManager::LogOut);
}

void MainMenuManager::OnStart()
{
    // The menu is played with the pointer: its cursor is free and shown.
    engine::Cursor::SetLockState(engine::Cursor::LockMode::None);
    engine::Cursor::SetVisible(true);
    StartRoutine(WaitForSaveFileRoutine());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(bgmAudioID, 1.0f);
    if (mainMenuCanvas) mainMenuCanvas->SetActive(false);
    StartRoutine(ShowAfterDelay());
}

engine::Routine MainMenuManager::WaitForSaveFileRoutine()
{
    // The store is looked up anew each frame because it may not exist yet when the menu starts. If
    // it has already loaded, the loop ends without waiting a frame.
    for (;;) {
        OfflineDataManager* store = OfflineDataManager::Instance();
        if (store && store->hasFinishedLoadSaveFile) break;
        engine::Log::Debug("WAIT");
        co_await engine::Wait::Frame();
    }
    ShowLanguagePopupIfFirstTime();
}

engine::Routine MainMenuManager::ShowAfterDelay()
{
    co_await engine::Wait::Seconds(kShowCanvasDelay);
    ShowMainMenuCanvas();
}

void MainMenuManager::ShowMainMenuCanvas()
{
    if (mainMenuCanvas) mainMenuCanvas->SetActive(true);
    if (settingsMenu) settingsMenu->LoadSetting();
}

void MainMenuManager::ShowLanguagePopupIfFirstTime()
{
    if (!popUpSelectLanguage) return;
    // The default of -1 stands for a choice never made. ConfirmLanguage writes 1, so later starts
    // take the other branch and hide the popup at once.
    if (engine::Preferences::GetInt(kLanguageChosenKey, -1) == -1) {
        engine::Log::Debug("MainMenuManager: first start, asking for the language");
        AskLanguage();
    } else {
        engine::Log::Debug("MainMenuManager: the language was chosen before");
        popUpSelectLanguage->gameObject()->SetActive(false);
    }
}

void MainMenuManager::ConfirmLanguage()
{
    OfflineDataManager* store = OfflineDataManager::Instance();
    // The dropdown's value is cast straight to GameLanguage, so its options have to stand in the
    // enum's order; reordering either one alone would store the wrong language.
    if (store && languageDropdown) store->SetLanguageUsed(static_cast<GameLanguage>(languageDropdown->value()));
    if (popUpSelectLanguage) popUpSelectLanguage->CloseMenu();
    // Stops OnUpdate from taking a later press of enter or space as another confirmation.
    askingLanguage_ = false;
    engine::Preferences::SetInt(kLanguageChosenKey, 1);
    // Written with the record at the end of this frame, so a quit before any other save keeps the choice.
    if (store) store->MarkDirty();
}

void MainMenuManager::OnButtonPlay()
{
    if (SceneLoadManager* loader = SceneLoadManager::Instance()) loader->MainMenuPlayBtn();
}

void MainMenuManager::OpenSettings()
{
    if (settingsMenu) settingsMenu->OpenMenu();
}

void MainMenuManager::OpenExitPopUp()
{
    if (popUpExit) popUpExit->OpenMenu();
}

void MainMenuManager::CloseExitPopUp()
{
    if (popUpExit) popUpExit->CloseMenu();
}

void MainMenuManager::ExitGame() { engine::Log::Warning("MainMenuManager: this build cannot quit from the menu"); }

void MainMenuManager::OpenResetAccountPopUp()
{
    if (resetAccWrongKeywordNotice) resetAccWrongKeywordNotice->SetActive(false);
    if (popUpResetAccount) popUpResetAccount->OpenMenu();
}

void MainMenuManager::CloseResetAccountPopUp()
{
    if (popUpResetAccount) popUpResetAccount->CloseMenu();
}

void MainMenuManager::ResetSaveFile()
{
    // The text has to match the word exactly, case and spaces included. A missing input field
    // counts as a wrong word, so nothing can be reset without it.
    const bool right = resetAccConfirmationInput && resetAccConfirmationInput->text() == kResetWord;
    if (!right) {
        engine::Log::Debug("MainMenuManager: wrong confirmation word; nothing is reset");
        if (resetAccWrongKeywordNotice) resetAccWrongKeywordNotice->SetActive(true);
        return;
    }
    // With the loader the reset waits for its callback; without a utility manager it runs at once,
    // so the confirmed request is carried out either way.
    if (UIUtilityManager* utility = UIUtilityManager::Instance())
        utility->StartLoaderScreen(kResetLoaderSeconds, {}, [this] { DoResetAccount(); });
    else DoResetAccount();
}

void MainMenuManager::DoResetAccount()
{
    engine::Log::Debug("MainMenuManager: resetting the saved game");
    // The store is reset before the persistent managers are destroyed, so the ones made later find
    // the defaults there.
    if (OfflineDataManager* store = OfflineDataManager::Instance()) store->ResetAllData(true, true);
    EndPersistentParticipants();
    if (popUpResetAccount) popUpResetAccount->CloseMenu();
    // Asks directly instead of through ShowLanguagePopupIfFirstTime, so the question appears even
    // if the stored mark of an earlier choice is still 1.
    AskLanguage();
}

void MainMenuManager::AskLanguage()
{
    if (!popUpSelectLanguage) return;
    popUpSelectLanguage->OpenMenu();
    // Set only after a popup is known to exist; without one, enter and space never confirm a
    // language nobody was asked for.
    askingLanguage_ = true;
}

void MainMenuManager::OnUpdate()
{
    if (!askingLanguage_) return;
    for (const char* key : {"<Keyboard>/enter", "<Keyboard>/numpadEnter", "<Keyboard>/space"})
        if (engine::InputSystem::GetKeyDown(key)) {
            ConfirmLanguage();
            // Leaving after the first match confirms once, even when two of the keys go down in
            // the same frame.
            return;
        }
}

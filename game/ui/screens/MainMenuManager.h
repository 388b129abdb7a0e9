#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/scenes/SceneInstance.h"

#include <string>

namespace engine {
class Dropdown;
class InputField;
} // namespace engine
class OpenClosePopUp;
class SettingsScript;

// The main menu: plays its music, shows the menu once the settings are applied, asks for the
// language on the first start and serves play, settings, exit and the typed-word account reset.
class MainMenuManager : public SceneInstance<MainMenuManager> {
public:
    // Adds the type to the content registry.
    static void Register();

    // The menu's canvas.
    engine::Ref<engine::GameObject> mainMenuCanvas;
    // The settings screen of the menu.
    engine::Ref<SettingsScript> settingsMenu;
    // The exit question.
    engine::Ref<OpenClosePopUp> popUpExit;
    // The reset question with its input field.
    engine::Ref<OpenClosePopUp> popUpResetAccount;
    // Where the player types the confirmation word.
    engine::Ref<engine::InputField> resetAccConfirmationInput;
    // Shown for a wrong word.
    engine::Ref<engine::GameObject> resetAccWrongKeywordNotice;
    // The language choice.
    engine::Ref<OpenClosePopUp> popUpSelectLanguage;
    // Its options: 0 English, 1 Indonesia.
    engine::Ref<engine::Dropdown> languageDropdown;
    // Audio name of the menu music.
    std::string bgmAudioID;

    // Preferences flag set once the language has been chosen; absent on the first start.
    static constexpr const char* kLanguageChosenKey = "HasSetLanguageFirstTime";
    // The word that confirms the reset, compared exactly.
    static constexpr const char* kResetWord = "QUORVIX";
    // Seconds of game time before the canvas shows.
    static constexpr float kShowCanvasDelay = 0.5f;
    // Seconds of game time the loader shows before the reset.
    static constexpr float kResetLoaderSeconds = 2.0f;

    // Loads the museum through the scene loader.
    void OnButtonPlay();
    // Opens the settings screen.
    void OpenSettings();
    // Opens the exit question.
    void OpenExitPopUp();
    // Closes the exit question.
    void CloseExitPopUp();
    // Quits the game.
    void ExitGame();
    // Hides an old wrong-word notice and opens the reset question.
    void OpenResetAccountPopUp();
    // Closes the reset question.
    void CloseResetAccountPopUp();
    // Resets the saved game after the loader when the typed word is right; else shows the notice.
    void ResetSaveFile();
    // Stores the chosen language, closes the language choice and marks it chosen.
    void ConfirmLanguage();
    // Has no effect.
    void LinkAccountBtn() {}
    // Has no effect.
    void LogOut() {}

protected:
    // Runs once when the scene starts: frees the cursor, starts the music and the menu's routines.
    void OnStart() override;
    // Runs once per frame: Enter or Space confirms the language choice while it asks.
    void OnUpdate() override;

private:
    engine::Routine WaitForSaveFileRoutine();
    engine::Routine ShowAfterDelay();
    void ShowMainMenuCanvas();
    void ShowLanguagePopupIfFirstTime();
    void DoResetAccount();
    void AskLanguage();

    // True from the language choice's opening until it is confirmed.
    bool askingLanguage_ = false;
};

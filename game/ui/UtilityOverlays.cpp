#include "game/ui/UtilityOverlays.h"

#include "engine/core/Loop.h"
#include "game/ui/LanguageLibraryManager.h"
#include "game/ui/UIUtilityManager.h"

void UtilityOverlays::Register()
{
    static UtilityOverlays overlays;
    const auto use = [] {
        LoadingOverlays::Register(&overlays);
        PopupTexts::Register(&overlays);
    };
    use();
    // A new run finds the UI's overlays in use again, whatever the run before registered.
    engine::Loop::AtShutdown(use);
}

void UtilityOverlays::StartLoader(float duration, bool unscaled, std::function<void()> onEnd)
{
    if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->StartLoaderScreen(duration, {}, std::move(onEnd), unscaled);
}

void UtilityOverlays::DoneLoader()
{
    if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->DoneLoaderScreen();
}

void UtilityOverlays::ShowAutoSaveIcon(float duration)
{
    if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->ShowAutoSaveIcon(duration);
}

void UtilityOverlays::PopUpTextLanguage(const std::string& textID, float duration)
{
    if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->PopUpTextLanguage(LanguageLibraryManager::GetText(textID), duration);
}

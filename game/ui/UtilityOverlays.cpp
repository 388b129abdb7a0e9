/*
 * Forwards loader, autosave icon and message requests to the current UIUtilityManager. The
 * instance is looked up on each call, and without one the request is dropped.
 */
#include "game/ui/UtilityOverlays.h"

#include "game/ui/UIUtilityManager.h"
#include "game/ui/localisation/LanguageLibraryManager.h"

void UtilityOverlays::Register()
{
    // Function-local statics are built once, so calling Register again joins nothing twice. The
    // object comes first because statics are destroyed in reverse order, which keeps it alive
    // until both handles are gone.
    static UtilityOverlays overlays;
    static Registration<LoadingOverlays>::Handle overlaysJoin(&overlays);
    static Registration<PopupTexts>::Handle popupsJoin(&overlays);
}

void UtilityOverlays::StartLoader(float duration, bool unscaled, std::function<void()> onEnd)
{
    // Without a manager onEnd does not run either.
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

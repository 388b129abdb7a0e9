#pragma once
#include "game/interface/LoadingOverlays.h"
#include "game/interface/PopupTexts.h"

// The loader, the autosave icon and the message text of the UI utility manager, as the layers
// beneath the UI reach them.
class UtilityOverlays : public LoadingOverlays, public PopupTexts {
public:
    // Makes one instance the overlays and the message text in use.
    static void Register();

    // Starts the utility manager's loader with no message.
    void StartLoader(float duration, bool unscaled, std::function<void()> onEnd) override;
    // Ends the utility manager's loader.
    void DoneLoader() override;
    // Shows the utility manager's autosave icon.
    void ShowAutoSaveIcon(float duration) override;
    // Shows the utility manager's message text of a localisation id.
    void PopUpTextLanguage(const std::string& textID, float duration) override;
};

#pragma once
#include "game/interface/LoadingOverlays.h"

// The loader and the autosave icon of the UI utility manager, as the save store reaches them.
class UtilityOverlays : public LoadingOverlays {
public:
    // Makes one instance the overlays in use.
    static void Register();

    // Starts the utility manager's loader with no message.
    void StartLoader(float duration, bool unscaled, std::function<void()> onEnd) override;
    // Ends the utility manager's loader.
    void DoneLoader() override;
    // Shows the utility manager's autosave icon.
    void ShowAutoSaveIcon(float duration) override;
};

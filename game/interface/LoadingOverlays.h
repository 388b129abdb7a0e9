#pragma once
#include "game/interface/Registration.h"

#include <functional>

// The loader screen and the autosave icon as the save store reaches them. The UI implements it
// and registers while it lives.
class LoadingOverlays : public Registration<LoadingOverlays> {
public:
    virtual ~LoadingOverlays() = default;

    // Shows the loader; after duration seconds (unscaled when asked) it hides and runs onEnd.
    // A negative duration keeps it until DoneLoader.
    virtual void StartLoader(float duration, bool unscaled, std::function<void()> onEnd) = 0;
    // Hides the loader now; the end action of a timed loader never runs.
    virtual void DoneLoader() = 0;
    // Shows the autosave icon for duration seconds of unscaled time.
    virtual void ShowAutoSaveIcon(float duration) = 0;
};

#pragma once
#include "game/interface/Registration.h"

// Whether the scene loader shows its loading screen, as the layers beneath the loader read it.
// The loader implements it and registers itself (Registration) while it lives.
class SceneLoadingState : public Registration<SceneLoadingState> {
public:
    virtual ~SceneLoadingState() = default;

    // True while the loading screen is shown.
    virtual bool IsInLoading() const = 0;

    // True while a registered loader shows its loading screen; false without a loader.
    static bool LoadingScreenShown()
    {
        const SceneLoadingState* loader = Registered();
        return loader && loader->IsInLoading();
    }
};

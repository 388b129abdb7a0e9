#pragma once
#include "game/interface/Registration.h"

// The HUD objects that the input flags show and hide. The screen manager implements it and
// registers itself while it lives.
class HudObjects : public Registration<HudObjects> {
public:
    virtual ~HudObjects() = default;

    // Shows or hides the HUD panel; nothing when the scene has none.
    virtual void SetHudVisible(bool visible) = 0;
    // Shows or hides the top-right HUD buttons; nothing when the scene has none.
    virtual void SetTopRightButtonsVisible(bool visible) = 0;
    // Shows or hides the hand's hotbar; nothing when the scene has none.
    virtual void SetHotbarVisible(bool visible) = 0;
};

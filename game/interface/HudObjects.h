#pragma once

// The HUD objects that the input flags show and hide. The screen manager implements it and
// registers itself while it lives.
class HudObjects {
public:
    virtual ~HudObjects() = default;

    // Shows or hides the HUD panel; nothing when the scene has none.
    virtual void SetHudVisible(bool visible) = 0;
    // Shows or hides the top-right HUD buttons; nothing when the scene has none.
    virtual void SetTopRightButtonsVisible(bool visible) = 0;

    // Makes the implementation the one in use (null: none).
    static void Register(HudObjects* hud);
    // Withdraws the implementation when it is the one in use.
    static void Unregister(const HudObjects* hud);
    // The implementation in use, or null.
    static HudObjects* Registered();
};

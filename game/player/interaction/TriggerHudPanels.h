#pragma once
#include "game/player/interaction/TriggerHud.h"

// Closes the HUD panels that targeted triggers opened, by kind.
class TriggerHudPanels {
public:
    // Closes the panel of this kind (nothing for None or a panel the scene lacks).
    static void Close(TriggerHud kind);
};

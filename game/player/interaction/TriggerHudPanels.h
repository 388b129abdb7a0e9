#pragma once
#include "game/data/CurrencyType.h"
#include "game/player/interaction/TriggerHud.h"

// Opens and closes the HUD panels that targeted triggers open, by kind.
class TriggerHudPanels {
public:
    // Slides in the money display with the row of the currency (nothing when the scene has no display).
    static void OpenMoney(CurrencyType currency);
    // Closes the panel of this kind (nothing for None or a panel the scene lacks).
    static void Close(TriggerHud kind);
};

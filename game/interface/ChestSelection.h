#pragma once
#include "game/interface/Registration.h"

// The scene's chest registry as the screen manager reaches it; the registry registers while it lives.
class ChestSelection : public Registration<ChestSelection> {
public:
    virtual ~ChestSelection() = default;
    // True while a chest is selected (opened).
    virtual bool HasSelectedChest() const = 0;
    // Lets the chest screen go of the selected chest and clears the selection.
    virtual void CloseChest() = 0;
};

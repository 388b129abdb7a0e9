#pragma once

// The inventory screen's display modes as the screen manager switches them; the inventory screen
// implements it.
class InventoryScreenMode {
public:
    virtual ~InventoryScreenMode() = default;
    // 0 shows the bag alone, 1 the bag beside the selected chest.
    virtual void SetUIDisplay(int mode) = 0;
    // The mode shown.
    virtual int CurrWindow() const = 0;
};

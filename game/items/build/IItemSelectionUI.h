#pragma once

namespace BuildSystem {

class BuildItemContainer;
class ObjectSelector;

// The build menu screen as the selector drives it.
class IItemSelectionUI {
public:
    virtual ~IItemSelectionUI() = default;
    // Flips the menu open or closed.
    virtual void ToggleMenu() = 0;
    // Opens or closes the menu (it opens expanded).
    virtual void ToggleMenu(bool open) = 0;
    // Collapses the menu to its side strip or expands it.
    virtual void CollapseMenu() = 0;
    // True while collapsed.
    virtual bool isCollapsed() const = 0;
    // Makes one button per item of the container; a click uses the item through the selector.
    virtual void Populatemenu(const BuildItemContainer& container, ObjectSelector& selector) = 0;
};

} // namespace BuildSystem

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/items/build/IItemSelectionUI.h"

#include <memory>

namespace engine {
class Label;
class Template;
class Transform;
} // namespace engine

namespace BuildSystem {

class BuilderObjectUI;

// The build menu screen: a grid of item buttons that can collapse to a side strip.
class BuilderUI : public engine::Behaviour, public IItemSelectionUI {
public:
    // Parent of the buttons (with the grid layout).
    engine::Ref<engine::Transform> ButtonsParent;
    // Template of one button.
    std::shared_ptr<engine::Template> objPrefab;
    // Shows ">>" while collapsed and "<<" otherwise (optional).
    engine::Ref<engine::Label> CollapseMenuButtonText;
    // A click on a button collapses or expands the menu.
    bool collapseAfterSelect = false;
    // Buttons per grid row.
    int columns = 5;

    void ToggleMenu() override;
    void ToggleMenu(bool open) override;
    void CollapseMenu() override;
    bool isCollapsed() const override { return collapsed_; }
    void Populatemenu(const BuildItemContainer& container, ObjectSelector& selector) override;
    // Moves the selection border to the button; a click with collapseAfterSelect also flips collapsed.
    void SetSelectedItem(BuilderObjectUI* button, bool fromClick);
    // The selected button, or null.
    BuilderObjectUI* selected() const { return selected_.get(); }
    // True while the menu is open.
    bool isOpen() const;

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override;

private:
    void SetCollapsed(bool collapsed, bool notify);
    void FitGrid();

    engine::Ref<BuilderObjectUI> selected_;
    engine::Ref<ObjectSelector> selector_;
    bool collapsed_ = false;
};

} // namespace BuildSystem

#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Template;
}

namespace BuildSystem {

class BuildItemContainer;
class IItemSelectionUI;
class ObjectPlacer;

// Build mode's menu: made from its template at start, it lists the container's items and hands the
// chosen one to the placer on the same object.
class ObjectSelector : public engine::Behaviour {
public:
    // The items of the menu.
    std::shared_ptr<BuildItemContainer> buildObjectList;
    // The menu screen's template; one component in it implements IItemSelectionUI.
    std::shared_ptr<engine::Template> BuilderMenuPrefab;
    // Key path that collapses the open menu.
    std::string CollapseMenuKey = "<Keyboard>/tab";
    // Raised with true when the menu opens, false when it closes.
    engine::EventList<bool> OnMenuToggle;
    // Raised by the menu when it collapses or expands.
    engine::EventList<bool> OnMenuCollapse;
    // Raised with the index of the chosen item.
    engine::EventList<int> OnItemSelect;

    // Opens or closes the menu and placement together.
    void Toggle(bool open);
    // Flips the menu and placement.
    void Toggle();
    // Sets whether the selector (and the placer) is active; closes the menu.
    void Enable(bool active);
    // Makes the placer show the item at the index (logs "No item for index: " for one out of range).
    void UseItem(int index);
    // Raises OnMenuCollapse.
    void CastOnCollapseEvent(bool collapsed);
    // True while the menu is open.
    bool isOpen() const { return open_; }
    // True while the selector is active.
    bool isActive() const { return active_; }
    // The menu screen, or null.
    IItemSelectionUI* menu() const;

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override;
    void OnUpdate() override;
    // Runs when the selector is destroyed: lets its cursor and look locks go.
    void OnDestroyed() override;

private:
    // The menu, or null after logging that it is missing.
    IItemSelectionUI* Menu() const;
    // Records the menu's state: an open menu holds the cursor free and the look still; raises OnMenuToggle.
    void SetOpen(bool open);

    engine::Ref<ObjectPlacer> placer_;
    engine::Ref<engine::Component> menu_;
    std::string menuKey_;
    bool active_ = true;
    bool open_ = false;
};

} // namespace BuildSystem

#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <glm/vec4.hpp>

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

// A tab of a tab bar: colours its icon and text by selection and raises an event list for each.
class UITabButton : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The tab's icon.
    engine::Ref<engine::Image> icon;
    // The tab's text.
    engine::Ref<engine::Label> text;
    // Icon colour when selected.
    glm::vec4 tabSelectedColor{1.0f};
    // Icon colour when not selected.
    glm::vec4 tabUnselectedColor{1.0f};
    // Text colour when selected.
    glm::vec4 textSelectedColor{1.0f};
    // Text colour when not selected.
    glm::vec4 textUnselectedColor{1.0f};
    // Raised when the tab is selected.
    engine::EventList<> onTabSelected;
    // Raised when the tab is unselected.
    engine::EventList<> onTabUnselected;

    // Shows the selected colours and raises onTabSelected.
    void TabSelected();
    // Shows the unselected colours and raises onTabUnselected.
    void TabUnSelected();
    // The button of its own object, looked up once.
    engine::Button* Button();

private:
    engine::Ref<engine::Button> cachedButton;
    bool buttonLookedUp_ = false;
};

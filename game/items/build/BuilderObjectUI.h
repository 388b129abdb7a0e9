#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>

#include <glm/vec4.hpp>

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace BuildSystem {

class BuildItem;

// One button of the build menu: the item's name and picture, with a border showing the selection.
class BuilderObjectUI : public engine::Behaviour {
public:
    // A click's callback, with the button's item index.
    using ItemButtonHandler = std::function<void(int)>;

    // Border colour while selected.
    glm::vec4 selectColor{0.0f, 1.0f, 0.0f, 1.0f};
    // Border colour while not selected.
    glm::vec4 notSelectColor{0.0f, 0.0f, 0.0f, 0.0f};
    // Shows the item's name.
    engine::Ref<engine::Label> itemName;
    // Shows the item's picture.
    engine::Ref<engine::Image> itemImage;
    // The selection border.
    engine::Ref<engine::Image> borderImg;

    // Shows the item and the unselected border.
    void SetUp(const BuildItem& item);
    // Shows the border selected or not.
    void Select(bool selected);
    // On click: calls the handler with the index, then selects this button in the nearest menu above.
    void AddButtonListner(ItemButtonHandler handler, int index);

    // Adds the type to the content registry.
    static void Register();
};

} // namespace BuildSystem

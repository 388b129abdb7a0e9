#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"

#include <glm/vec2.hpp>

namespace engine {
class Image;
}
class BaseItemSlotButtonScript;

// The scene's one drag of an item between slot buttons: the picture that follows the pointer and the
// swap of the two slots when the drag ends on another slot.
class UISwapItemSlot : public SceneInstance<UISwapItemSlot> {
public:
    // Adds the type to the content registry.
    static void Register();

    // No drag.
    static constexpr int kIdle = 0;
    // A drag is under way.
    static constexpr int kDragging = 1;
    // The drag was dropped on another slot.
    static constexpr int kDropped = 2;

    // The picture that follows the pointer during a drag.
    engine::Ref<engine::Image> itemImgDragged;

    // The button the drag began on, or null when idle.
    BaseItemSlotButtonScript* DraggedSlot() const { return dragged_.get(); }
    // kIdle, kDragging or kDropped.
    int DragState() const { return state_; }

    // Runs when a drag begins on a slot button: a filled slot's icon hides and the picture takes it.
    void OnBeginDrag(BaseItemSlotButtonScript* source);
    // Runs on each pointer move of the drag: the picture moves to the screen point.
    void OnDrag(glm::vec2 point);
    // Runs when the drag ends over a slot button: swaps the two slots of their containers (the hand, the
    // bag or the selected chest); nothing for an empty source, the source itself or a slot with no record.
    void OnDrop(BaseItemSlotButtonScript* target);
    // Runs when the drag ends: hides the picture; without a drop the source shows its icon again.
    void OnEndDrag();

private:
    engine::Ref<BaseItemSlotButtonScript> dragged_;
    int state_ = kIdle;
};

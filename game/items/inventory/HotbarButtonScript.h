#pragma once
#include "engine/core/Ref.h"
#include "game/items/inventory/BaseItemSlotButtonScript.h"

namespace engine {
class GameObject;
}

// A slot button of the hand hotbar, with the frame that marks the selected slot.
class HotbarButtonScript : public BaseItemSlotButtonScript {
public:
    // Adds the type to the content registry.
    static void Register();

    // The selection frame.
    engine::Ref<engine::GameObject> selectedImg;

    // The hand.
    InventoryType ItemSlotType() const override { return InventoryType::Hand; }
    // Shows the sprite, drawn opaque white when there is one.
    void SetData(const engine::Sprite& sprite, int amount = 1) override;
    using BaseItemSlotButtonScript::SetData;
    // Shows or hides the selection frame.
    void SetSelected(bool selected);
};

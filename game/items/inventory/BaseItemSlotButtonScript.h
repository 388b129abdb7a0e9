#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/DropHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/Sprite.h"
#include "game/data/InventoryType.h"

namespace engine {
class Image;
class Label;
} // namespace engine
class ItemContainer;
struct ItemDataRuntime;

// The on-screen face of one inventory or chest slot: the item's icon (a filled jar shows its
// monster's) and a jar's tier. Drags and drops go to the scene's UISwapItemSlot.
class BaseItemSlotButtonScript : public engine::Behaviour,
                                 public engine::BeginDragHandler,
                                 public engine::DragHandler,
                                 public engine::EndDragHandler,
                                 public engine::DropHandler,
                                 public engine::PointerDownHandler {
public:
    // The slot shown.
    int _itemSlotIndex = 0;
    // The item's icon.
    engine::Ref<engine::Image> _itemImage;
    // The jar tier label; may be absent.
    engine::Ref<engine::Label> _monsterTierText;
    // Drags and drops are taken.
    bool isDraggable = true;

    // The slot shown.
    int ItemSlotIndex() const { return _itemSlotIndex; }
    // Sets the slot shown.
    void SetItemSlotIndex(int slot) { _itemSlotIndex = slot; }
    // The icon.
    engine::Image* ItemImage() const { return _itemImage.get(); }
    // The tier label, or null.
    engine::Label* MonsterTierText() const { return _monsterTierText.get(); }
    // The inventory the slot belongs to.
    virtual InventoryType ItemSlotType() const = 0;
    // The item container the slot belongs to, or null when there is none.
    virtual ItemContainer* SlotContainer() const;
    // The slot record shown, or null.
    ItemDataRuntime* RuntimeItemData() const;
    // True when there is no slot record or it holds no item.
    bool IsRuntimeItemDataNull() const;
    // Shows the sprite; the icon is active exactly when there is one. The amount is not shown.
    virtual void SetData(const engine::Sprite& sprite, int amount = 1);
    // Shows the record's icon (a filled jar's monster's) and tier; none for a missing or empty record.
    void SetData(const ItemDataRuntime* record);
    // Shows a jar's tier as Roman numerals, else hides the label.
    void UpdateMonsterTierText(const ItemDataRuntime* record);
    // Shows or hides the icon and the tier label; showing an empty slot does nothing.
    void SetActiveItem(bool show);
    // True, with the monster's icon, for a jar holding a monster the registry knows.
    static bool IsSpecialItemSprite(const ItemDataRuntime* record, engine::Sprite& sprite);

    // Runs when a drag starts on the button: hands it to the swap.
    void OnBeginDrag(const engine::PointerEventData& event) override;
    // Runs on each pointer move of the drag: the dragged picture follows.
    void OnDrag(const engine::PointerEventData& event) override;
    // Runs when the drag that began here ends.
    void OnEndDrag(const engine::PointerEventData& event) override;
    // Runs when a drag ends over the button: the swap takes it as the target.
    void OnDrop(const engine::PointerEventData& event) override;
    // Runs when the pointer goes down on the button; nothing happens.
    void OnPointerDown(const engine::PointerEventData& event) override;

    // Registers the base's fields on a slot button type.
    template <class T> static void Describe(T& type)
    {
        type.Field("_itemSlotIndex", &BaseItemSlotButtonScript::_itemSlotIndex)
            .Field("_itemImage", &BaseItemSlotButtonScript::_itemImage)
            .Field("_monsterTierText", &BaseItemSlotButtonScript::_monsterTierText)
            .Field("isDraggable", &BaseItemSlotButtonScript::isDraggable);
    }
};

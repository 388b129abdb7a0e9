/*
 * Carries an item from one slot button to another during a drag, between inventory slots, chest
 * slots or one of each. OnBeginDrag stores the source and shows its icon on a floating image,
 * OnDrag moves that image, OnDrop hands the move to the container that owns the slots, and
 * OnEndDrag resets it all. state_ links the last two: a drop must come before the end of the drag,
 * which otherwise counts as cancelled.
 */
#include "game/items/UISwapItemSlot.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ItemDataRuntime.h"
#include "game/items/BaseItemSlotButtonScript.h"
#include "game/items/Chest.h"
#include "game/items/ChestItemSlotButtonScript.h"
#include "game/items/ChestSceneInstance.h"
#include "game/items/InventoryManager.h"

namespace {

bool IsChestSlot(const BaseItemSlotButtonScript& button) { return dynamic_cast<const ChestItemSlotButtonScript*>(&button); }

Chest* SelectedChest() { return ChestSceneInstance::HasInstance() ? ChestSceneInstance::Instance()->CurrChessSelected() : nullptr; }

InventoryManager* Inventory() { return InventoryManager::HasInstance() ? InventoryManager::Instance() : nullptr; }

} // namespace

void UISwapItemSlot::Register()
{
    engine::TypeRegistry::Component<UISwapItemSlot>("UISwapItemSlot").Field("itemImgDragged", &UISwapItemSlot::itemImgDragged);
}

void UISwapItemSlot::OnBeginDrag(BaseItemSlotButtonScript* source)
{
    // The source and state are stored even for an empty slot, so OnDrop tests the item again. An
    // empty slot shows no floating icon.
    dragged_ = source;
    state_ = kDragging;
    if (!source || source->IsRuntimeItemDataNull()) return;
    source->SetActiveItem(false);
    if (!itemImgDragged) return;
    if (engine::Image* icon = source->ItemImage()) itemImgDragged->SetSprite(icon->sprite());
    // The floating image lies under the pointer, so it must not take raycasts, or it would cover
    // the slot meant to get the drop.
    itemImgDragged->SetRaycastTarget(false);
    itemImgDragged->gameObject()->SetActive(true);
}

void UISwapItemSlot::OnDrag(glm::vec2 point)
{
    if (itemImgDragged && dragged_) engine::RectTransform::Of(itemImgDragged->gameObject())->SetScreenPosition(point);
}

void UISwapItemSlot::OnDrop(BaseItemSlotButtonScript* target)
{
    BaseItemSlotButtonScript* source = dragged_.get();
    if (!source || !target || source == target || source->IsRuntimeItemDataNull()) return;
    // Both slots must exist before anything is written, so that no item is lost.
    if (!target->RuntimeItemData()) return;
    // Two inventory slots or two chest slots move within one container; a mixed pair needs the
    // swap across both.
    const bool sourceIsChest = IsChestSlot(*source), targetIsChest = IsChestSlot(*target);
    state_ = kDropped;
    if (!sourceIsChest && !targetIsChest) {
        if (InventoryManager* inventory = Inventory())
            inventory->MoveItem(source->ItemSlotIndex(), source->ItemSlotType(), target->ItemSlotIndex(), target->ItemSlotType());
    } else if (sourceIsChest && targetIsChest) {
        if (Chest* chest = SelectedChest()) chest->MoveItem(source->ItemSlotIndex(), target->ItemSlotIndex());
    } else {
        SwapWithChest(*source, *target, sourceIsChest, targetIsChest);
    }
}

void UISwapItemSlot::SwapWithChest(BaseItemSlotButtonScript& source, BaseItemSlotButtonScript& target, bool sourceIsChest,
                                   bool targetIsChest)
{
    Chest* chest = SelectedChest();
    InventoryManager* inventory = Inventory();
    if (!chest || !inventory) return;
    // Both items are copied before the first write, because that write replaces the source slot's
    // content. With A in the source and B in the target, B goes to the source first, then the copy
    // of A to the target.
    const ItemDataRuntime moved = *source.RuntimeItemData();
    const ItemDataRuntime replaced = *target.RuntimeItemData();
    if (sourceIsChest) chest->AddItemToSlot(replaced, source.ItemSlotIndex(), ItemChangeSource::Chest);
    else inventory->AddItemToSlot(replaced, source.ItemSlotIndex(), source.ItemSlotType(), ItemChangeSource::Inventory);
    if (targetIsChest) chest->AddItemToSlot(moved, target.ItemSlotIndex(), ItemChangeSource::Inventory);
    else inventory->AddItemToSlot(moved, target.ItemSlotIndex(), target.ItemSlotType(), ItemChangeSource::Chest);
}

void UISwapItemSlot::OnEndDrag()
{
    if (itemImgDragged) itemImgDragged->gameObject()->SetActive(false);
    // Only a drag without an accepted drop still has kDragging here, so only then does the source
    // slot show its item again.
    if (state_ == kDragging && dragged_) dragged_->SetActiveItem(true);
    dragged_.Reset();
    state_ = kIdle;
}

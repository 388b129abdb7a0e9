/*
 * Carries one item drag from a source button to a target button. OnBeginDrag stores the source,
 * OnDrag moves the picture, OnDrop tries the swap, and OnEndDrag clears everything. OnDrop has to
 * come before OnEndDrag, because it needs the stored source.
 */
#include "game/items/inventory/UISwapItemSlot.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/items/inventory/BaseItemSlotButtonScript.h"
#include "game/items/inventory/ItemContainer.h"

void UISwapItemSlot::Register()
{
    engine::TypeRegistry::Component<UISwapItemSlot>("UISwapItemSlot").Field("itemImgDragged", &UISwapItemSlot::itemImgDragged);
}

void UISwapItemSlot::OnBeginDrag(BaseItemSlotButtonScript* source)
{
    dragged_ = source;
    state_ = kDragging;
    // An empty slot still counts as a drag, but it shows no picture and OnDrop refuses it.
    if (!source || source->IsRuntimeItemDataNull()) return;
    source->SetActiveItem(false);
    if (!itemImgDragged) return;
    if (engine::Image* icon = source->ItemImage()) itemImgDragged->SetSprite(icon->sprite());
    // The picture sits under the pointer; as a raycast target it could take the drop from the slot
    // button below.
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
    ItemContainer* from = source->SlotContainer();
    ItemContainer* to = target->SlotContainer();
    // A slot that does not exist refuses the swap, so that no item is lost.
    if (from && to && ItemContainer::Swap(*from, source->ItemSlotIndex(), *to, target->ItemSlotIndex())) state_ = kDropped;
}

void UISwapItemSlot::OnEndDrag()
{
    if (itemImgDragged) itemImgDragged->gameObject()->SetActive(false);
    // Still kDragging means no swap took place, so the hidden icon comes back. After a swap the
    // state is kDropped and the source's icon is left alone.
    if (state_ == kDragging && dragged_) dragged_->SetActiveItem(true);
    dragged_.Reset();
    state_ = kIdle;
}

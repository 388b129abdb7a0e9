/*
 * Shows the hand's items on the hotbar buttons. The base class subscribes and draws at start, and
 * the inventory's three hand events then redraw single buttons. The list also joins as the hotbar
 * in use, through which the selected slot gets marked.
 */
#include "game/items/inventory/UIHandItemSlots.h"

#include "engine/content/TypeRegistry.h"
#include "game/items/inventory/InventoryManager.h"

void UIHandItemSlots::Register()
{
    auto type = engine::TypeRegistry::Component<UIHandItemSlots>("UIHandItemSlots").Method("Initialize", &UIHandItemSlots::Initialize);
    DescribeList(type);
}

std::vector<ItemDataRuntime>* UIHandItemSlots::GetSlotItems()
{
    return InventoryManager::HasInstance() ? &InventoryManager::Instance()->ListHandItem() : nullptr;
}

void UIHandItemSlots::SubscribeSlotEvents(bool subscribe)
{
    // Runs before the inventory check, so listeners are dropped even when the inventory is already
    // gone.
    Unfollow();
    if (!subscribe || !InventoryManager::HasInstance()) return;
    InventoryManager* inventory = InventoryManager::Instance();
    auto changed = [this](int slot, ItemChangeSource source) { OnSlotChanged(slot, source); };
    listeners_.push_back(inventory->onListHandItemAdded_.AddListener(this, changed));
    listeners_.push_back(inventory->onListHandItemDestroyed_.AddListener(this, changed));
    listeners_.push_back(inventory->onListHandItemMoved.AddListener(this, changed));
}

void UIHandItemSlots::SetSelected(int slot)
{
    // With three buttons and slot 1 the calls pass false, true, false; a slot outside the row,
    // such as -1, clears every frame.
    for (int i = 0; i < ButtonCount(); ++i)
        if (HotbarButtonScript* button = ButtonAt(i)) button->SetSelected(i == slot);
}

void UIHandItemSlots::OnCreate()
{
    UIBaseListItemSlots::OnCreate();
    hotbarJoin_.Join(this);
}

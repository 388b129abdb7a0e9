/*
 * Ties a row of slot buttons to the selected chest. Enabling the list puts one shared handler on
 * the chest's added, destroyed and moved events, and each event redraws the button of its slot
 * from the chest's item list. Disabling the list, or calling UnsubChestEvent, drops those
 * listeners.
 */
#include "game/items/inventory/UIChestItemSlots.h"

#include "engine/content/TypeRegistry.h"
#include "game/items/inventory/Chest.h"
#include "game/items/inventory/ChestSceneInstance.h"

namespace {

Chest* SelectedChest() { return ChestSceneInstance::HasInstance() ? ChestSceneInstance::Instance()->CurrChessSelected() : nullptr; }

} // namespace

void UIChestItemSlots::Register()
{
    auto type =
        engine::TypeRegistry::Component<UIChestItemSlots>("UIChestItemSlots").Method("UnsubChestEvent", &UIChestItemSlots::UnsubChestEvent);
    DescribeList(type);
}

std::vector<ItemDataRuntime>* UIChestItemSlots::GetSlotItems()
{
    Chest* chest = SelectedChest();
    return chest ? &chest->ListChestItem() : nullptr;
}

void UIChestItemSlots::SubscribeSlotEvents(bool subscribe)
{
    if (!ChestSceneInstance::HasInstance()) return;
    // Old listeners go first, so subscribing twice does not redraw a button twice, and after a
    // change of selection the list follows the new chest alone.
    Unfollow();
    subscribed_ = false;
    Chest* chest = subscribe ? SelectedChest() : nullptr;
    if (!chest) return;
    auto updated = [this](Chest* from, int slot, ItemChangeSource source) { OnChestUpdated(from, slot, source); };
    listeners_.push_back(chest->onListChestItemAdded.AddListener(this, updated));
    listeners_.push_back(chest->onListChestItemDestroyed.AddListener(this, updated));
    listeners_.push_back(chest->onListChestItemMoved.AddListener(this, updated));
    subscribed_ = true;
}

// The item is read from the selected chest, not from the one passed in; a negative slot redraws
// the whole row.
void UIChestItemSlots::OnChestUpdated(Chest*, int slot, ItemChangeSource) { RefreshItemSlotPrefab(slot); }

void UIChestItemSlots::OnDisable()
{
    // After UnsubChestEvent the flag is already false, so nothing is left to undo here.
    if (subscribed_) SubscribeSlotEvents(false);
}

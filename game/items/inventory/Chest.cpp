/*
 * Gives a chest its item operations by forwarding them to an ItemContainer that ChestSceneInstance
 * looks up for it. The overloads taking an item, an object or a record reduce to the ones working
 * on an ID or a property text. Changes come back through the OnSlot methods, which raise the
 * chest's event lists, so the operations here raise no events themselves.
 */
#include "game/items/inventory/Chest.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/items/inventory/ChestSceneInstance.h"
#include "game/items/inventory/ItemContainer.h"

void Chest::Register()
{
    engine::TypeRegistry::Component<Chest>("Chest")
        .Base<TriggerEventBaseClass>()
        .Field("_chestID", &Chest::_chestID)
        .Field("_maxSlotAmount", &Chest::_maxSlotAmount)
        .Field("onListChestItemAdded", &Chest::onListChestItemAdded)
        .Field("onListChestItemDestroyed", &Chest::onListChestItemDestroyed)
        .Field("onListChestItemMoved", &Chest::onListChestItemMoved)
        .Field("onRuntimeItemMoved", &Chest::onRuntimeItemMoved)
        .Method("AddItemByID", &Chest::AddItemByID)
        .Method("MoveItem", &Chest::MoveItem)
        .Method("Execute", &Chest::Execute)
        .Method("OpenChest", &Chest::OpenChest);
}

// Asks the scene's registry on each call, so the chest keeps no reference to the container.
ItemContainer& Chest::Container() { return ChestSceneInstance::Instance()->GetListChestItem(*this); }

std::vector<ItemDataRuntime>& Chest::ListChestItem() { return Container().Slots(); }

bool Chest::HasItem(const std::string& itemID)
{
    int count = 0;
    return HasItem(itemID, count);
}

// A null item counts as not held, and its ID is never read.
bool Chest::HasItem(const Item& item) { return item && HasItem(item->ItemID()); }

bool Chest::HasItem(const std::string& itemID, int& count)
{
    count = Container().Count(itemID);
    return count > 0;
}

bool Chest::HasItem(const Item& item, int& count)
{
    // Zeroed up front because a null item ends the next line before the ID overload can write the
    // count.
    count = 0;
    return item && HasItem(item->ItemID(), count);
}

int Chest::GetItemStock(const Item& item)
{
    int count = 0;
    // Only the count is wanted; for a null item it stays 0.
    HasItem(item, count);
    return count;
}

bool Chest::AddItem(const Item& item, int& leftover, const std::string& properties, ItemChangeSource source, int amount, bool notify)
{
    const int placed = Container().Add(item, properties, source, amount, notify, false);
    // With an amount of 5 and room for 3, placed is 3, leftover becomes 2 and the result is false.
    leftover = amount - placed;
    return placed == amount;
}

bool Chest::AddItem(const Item& item, engine::GameObject* object, int& leftover, ItemChangeSource source, int amount, bool notify)
{
    // The object serves only as the source of the property text; the rest is the text overload's
    // work.
    return AddItem(item, leftover, ItemContainer::PropertiesOf(object), source, amount, notify);
}

bool Chest::AddItemByID(const std::string& itemID, int amount)
{
    DataManager* data = DataManager::Instance();
    Item item = data ? data->GetBuildItemData(itemID) : nullptr;
    // A missing data manager and an unknown ID both end here, with an error logged and the chest
    // unchanged.
    if (!item) {
        engine::Log::Error("chest '{}': no item with the ID '{}'", _chestID, itemID);
        return false;
    }
    // The leftover is not passed on, so on false some copies may already be in the chest.
    int leftover = 0;
    return AddItem(item, leftover, {}, ItemChangeSource::System, amount);
}

// Both other overloads end here. The unnamed amount has no effect on what is written.
void Chest::AddItemToSlot(const Item& item, int slot, const std::string& properties, ItemChangeSource source, int)
{
    Container().Write(slot, item, properties, source);
}

void Chest::AddItemToSlot(const Item& item, engine::GameObject* object, int slot, ItemChangeSource source, int amount)
{
    AddItemToSlot(item, slot, ItemContainer::PropertiesOf(object), source, amount);
}

void Chest::AddItemToSlot(const ItemDataRuntime& record, int slot, ItemChangeSource source)
{
    AddItemToSlot(record.ItemData, slot, record.ItemProperties, source);
}

// Works by slot index, whatever item lies there; the unnamed amount plays no part, unlike in the
// ID overload.
bool Chest::DestroyItem(int slot, ItemChangeSource source, int) { return Container().Remove(slot, source); }

bool Chest::DestroyItem(const std::string& itemID, ItemChangeSource source, int amount)
{
    return Container().RemoveCopies(itemID, amount, source);
}

bool Chest::DestroyItem(const Item& item, ItemChangeSource source, int amount)
{
    // A null item removes nothing and returns false.
    return item && DestroyItem(item->ItemID(), source, amount);
}

int Chest::DestroyItemTypeAll(const Item& item, ItemChangeSource source)
{
    // A null item gives 0, the same result as an item the chest does not hold.
    return item ? Container().RemoveAll(item->ItemID(), source) : 0;
}

void Chest::MoveItem(int fromSlot, int toSlot)
{
    ItemContainer& slots = Container();
    // The same container is passed as both sides, which makes this a swap within the chest. The
    // moved events come from OnSlotsSwapped.
    ItemContainer::Swap(slots, fromSlot, slots, toSlot);
}

bool Chest::CheckAnyInventorySlotEmpty(int& slot)
{
    // A negative index means no empty slot and is left in the caller's variable, so the result
    // must be tested before using it.
    slot = Container().FirstEmpty();
    return slot >= 0;
}

// The item is ignored: only empty slots count, so a slot already holding the same item offers no
// room.
bool Chest::CheckInventoryIsFull(const Item&, int amount) { return Container().IsFull(amount); }

void Chest::SortItem(ItemSortType sortType, bool descending, int start, int end)
{
    Container().Sort(ItemRuntimeComparer(sortType, descending), start, end);
}

ChestSaveData Chest::SaveChestItems() { return ChestSaveData{_chestID, Container().Save()}; }

// The ID inside the saved data is not compared with this chest's, so the caller must pass the
// matching record. The text built from the chest's own ID goes along as a label.
void Chest::LoadChestItems(const ChestSaveData& saved) { Container().Load(saved.ListChestItem, "chest " + _chestID); }

void Chest::Execute()
{
    // The base trigger's part runs before the chest opens; calling OpenChest directly skips it.
    TriggerEventBaseClass::Execute();
    OpenChest();
}

void Chest::OpenChest() { ChestSceneInstance::Instance()->OpenChest(*this); }

void Chest::OnSlotAdded(ItemContainer&, int slot, ItemChangeSource source) { onListChestItemAdded.Invoke(this, slot, source); }

void Chest::OnSlotDestroyed(ItemContainer&, int slot, ItemChangeSource source) { onListChestItemDestroyed.Invoke(this, slot, source); }

// Raises one moved event per slot and then the pair: a swap of slots 2 and 5 reports 2, then 5,
// then 2 to 5. Listeners to the moved list therefore run twice per swap, those of
// onRuntimeItemMoved once.
void Chest::OnSlotsSwapped(ItemContainer&, int fromSlot, ItemContainer&, int toSlot)
{
    onListChestItemMoved.Invoke(this, fromSlot, ItemChangeSource::Chest);
    onListChestItemMoved.Invoke(this, toSlot, ItemChangeSource::Chest);
    onRuntimeItemMoved.Invoke(this, fromSlot, toSlot);
}

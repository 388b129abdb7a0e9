/*
 * Routes calls that name an inventory to the hand's or the bag's container, which does the slot
 * work and reports changes back through the listener overrides, where they become hand or bag
 * events. Slot lists are built late: calls that write, remove, sort or look for free space build
 * them through EnsureSlots, while plain lookups and saving take them as they are. An unknown
 * inventory resolves to null and ends as a false, zero, empty or logged result. Loading must set
 * the bag size before it builds the bag.
 */
#include "game/items/inventory/InventoryManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/data/SavedModel.h"
#include "game/interface/SaveParticipants.h"

#include <algorithm>

void InventoryManager::Register()
{
    engine::TypeRegistry::Enum<InventoryType>({{"Hand", 1}, {"GlobalBag", 21}});
    engine::TypeRegistry::Enum<ItemChangeSource>({{"Pickables", 0}, {"System", 1}, {"Inventory", 2}, {"Chest", 3}});
    engine::TypeRegistry::Enum<ItemSortType>({{"ItemType", 1}, {"ItemName", 2}, {"ItemRarity", 3}});
    auto type = engine::TypeRegistry::Component<InventoryManager>("InventoryManager");
    SingletonSceneSpecific<InventoryManager>::Describe(type);
    // The registered names are literals: members ending in an underscore are listed without it, as
    // their accessors are named.
    type.Field("_maxHandItemAmount", &InventoryManager::_maxHandItemAmount)
        .Field("_maxGlobalBagItemAmount", &InventoryManager::_maxGlobalBagItemAmount)
        .Field("onListHandItemAdded", &InventoryManager::onListHandItemAdded_)
        .Field("onListHandItemDestroyed", &InventoryManager::onListHandItemDestroyed_)
        .Field("onListHandItemMoved", &InventoryManager::onListHandItemMoved)
        .Field("onListGlobalBagItemAdded", &InventoryManager::onListGlobalBagItemAdded)
        .Field("onListGlobalBagItemDestroyed", &InventoryManager::onListGlobalBagItemDestroyed)
        .Field("onListGlobalBagItemMoved", &InventoryManager::onListGlobalBagItemMoved)
        .Field("onRuntimeItemMoved", &InventoryManager::onRuntimeItemMoved_)
        .Field("onListGlobalBagItemSlotAmountChanged", &InventoryManager::onListGlobalBagItemSlotAmountChanged)
        .Field("onListHandItemSlotAmountChanged", &InventoryManager::onListHandItemSlotAmountChanged);
}

// The counts are corrected before the joins, so whoever reaches this object through them finds
// both in range.
void InventoryManager::OnSingletonInit()
{
    SingletonSceneSpecific<InventoryManager>::OnSingletonInit();
    const std::string owner = "InventoryManager '" + name() + "'";
    BoundAuthoredAmount(_maxHandItemAmount, owner, "_maxHandItemAmount", 1);
    BoundAuthoredAmount(_maxGlobalBagItemAmount, owner, "_maxGlobalBagItemAmount", kMinGlobalBagItemAmount);
    handJoin_.Join(this);
    bagJoin_.Join(this);
    saveJoin_.Join(SaveParticipantKey::Inventory, this);
}

// A count in range passes silently. With a floor of 50, 30 becomes 50 and 1200 becomes 1000, each
// with an error. The floor must not exceed kMaxItemAmount, as std::clamp needs ordered bounds.
void InventoryManager::BoundAuthoredAmount(int& amount, const std::string& owner, const char* field, int floor)
{
    if (amount >= floor && amount <= kMaxItemAmount) return;
    const int bounded = std::clamp(amount, floor, kMaxItemAmount);
    engine::Log::Error("{}: {} {} is outside {} to {}; {} is used", owner, field, amount, floor, kMaxItemAmount, bounded);
    amount = bounded;
}

// False does not mean that nothing was placed: with 2 free slots and an amount of 3, two copies go
// in and the leftover count is dropped here.
bool InventoryManager::AddToBag(const Item& item, int amount, const std::string& properties, bool notify)
{
    int leftover = 0;
    return AddItem(item, leftover, properties, InventoryType::GlobalBag, ItemChangeSource::System, amount, notify);
}

std::vector<ItemDataRuntime>* InventoryManager::GetListInventory(InventoryType inventory)
{
    ItemContainer* container = GetContainer(inventory);
    return container ? &container->Slots() : nullptr;
}

// Does not build the slots, so the container may still have none; callers that need slots use
// EnsureSlots.
ItemContainer* InventoryManager::GetContainer(InventoryType inventory)
{
    if (inventory == InventoryType::Hand) return &ListHandItem_;
    if (inventory == InventoryType::GlobalBag) return &ListGlobalBagItem;
    return nullptr;
}

// Gives a pointer so that callers can change the count. It is null for the same values as
// GetContainer, so one null test covers both.
int* InventoryManager::MaxOf(InventoryType inventory)
{
    if (inventory == InventoryType::Hand) return &_maxHandItemAmount;
    if (inventory == InventoryType::GlobalBag) return &_maxGlobalBagItemAmount;
    return nullptr;
}

// Compares addresses, and whatever is not the hand counts as the bag, so the answer holds only for
// this object's two containers.
InventoryType InventoryManager::TypeOf(const ItemContainer& container) const
{
    return &container == &ListHandItem_ ? InventoryType::Hand : InventoryType::GlobalBag;
}

// The size itself is the mark, so a list built with 0 slots still counts as not built. An unknown
// inventory gives true, as there is nothing to build.
bool InventoryManager::IsInitialised(InventoryType inventory)
{
    ItemContainer* container = GetContainer(inventory);
    return !container || container->Size() > 0;
}

// A list that already has slots is left alone, which keeps its contents. The lower bound of 0
// keeps a negative maximum out of Build.
ItemContainer* InventoryManager::EnsureSlots(InventoryType inventory)
{
    ItemContainer* container = GetContainer(inventory);
    if (container && !IsInitialised(inventory)) container->Build(std::max(*MaxOf(inventory), 0));
    return container;
}

// Does not build the list, so before the first build every index gives null.
ItemDataRuntime* InventoryManager::GetItemRuntime(int slot, InventoryType inventory)
{
    ItemContainer* container = GetContainer(inventory);
    return container ? container->At(slot) : nullptr;
}

bool InventoryManager::HasItem(const std::string& itemID, InventoryType inventory)
{
    int count = 0;
    return HasItem(itemID, count, inventory);
}

bool InventoryManager::HasItem(const Item& item, InventoryType inventory) { return item && HasItem(item->ItemID(), inventory); }

// The other HasItem overloads and GetItemStock end here. The count is written in every case, 0 for
// an unknown inventory.
bool InventoryManager::HasItem(const std::string& itemID, int& count, InventoryType inventory)
{
    ItemContainer* container = GetContainer(inventory);
    count = container ? container->Count(itemID) : 0;
    return count > 0;
}

bool InventoryManager::HasItem(const Item& item, int& count, InventoryType inventory)
{
    // Cleared first because a null item skips the inner call that would write it.
    count = 0;
    return item && HasItem(item->ItemID(), count, inventory);
}

int InventoryManager::GetItemStock(const Item& item, InventoryType inventory)
{
    int count = 0;
    HasItem(item, count, inventory);
    return count;
}

bool InventoryManager::CheckAnyInventorySlotEmpty(int& slot, InventoryType inventory, int start)
{
    // Without the build, an untouched inventory would have no slots and look full.
    ItemContainer* container = EnsureSlots(inventory);
    slot = container ? container->FirstEmpty(start) : -1;
    return slot >= 0;
}

// The item is ignored because nothing stacks and only empty slots count. With 2 free slots, an
// amount of 3 reports full although two copies would fit.
bool InventoryManager::CheckInventoryIsFull(InventoryType inventory, const Item&, int amount)
{
    ItemContainer* container = EnsureSlots(inventory);
    return !container || container->IsFull(amount);
}

// The whole amount must fit in one inventory: 2 free slots in each do not satisfy an amount of 3.
bool InventoryManager::CheckAllInventoryAnyAvailable(InventoryType& found, const Item& item, int amount)
{
    for (InventoryType candidate : {InventoryType::GlobalBag, InventoryType::Hand}) {
        found = candidate;
        if (!CheckInventoryIsFull(candidate, item, amount)) return true;
    }
    return false;
}

bool InventoryManager::AddItem(const Item& item, int& leftover, const std::string& properties, InventoryType inventory,
                               ItemChangeSource source, int amount, bool notify)
{
    // No item is nothing added, not an empty slot written over.
    ItemContainer* container = item ? EnsureSlots(inventory) : nullptr;
    // Copies that fit stay placed even when the call fails: 5 copies into 3 free slots give a
    // leftover of 2 and false. A null item or unknown inventory places 0.
    const int placed = container ? container->Add(item, properties, source, amount, notify, true) : 0;
    leftover = amount - placed;
    return placed == amount;
}

bool InventoryManager::AddItem(const Item& item, engine::GameObject* object, int& leftover, InventoryType inventory,
                               ItemChangeSource source, int amount, bool notify)
{
    // The text is taken once, so all copies carry the same properties.
    return AddItem(item, leftover, ItemContainer::PropertiesOf(object), inventory, source, amount, notify);
}

// The amount is ignored because a slot holds one copy. Nothing is returned, so the warning is the
// sole sign of a bad slot or inventory.
void InventoryManager::AddItemToSlot(const Item& item, int slot, const std::string& properties, InventoryType inventory,
                                     ItemChangeSource source, int)
{
    ItemContainer* container = EnsureSlots(inventory);
    if (!container || !container->Write(slot, item, properties, source))
        engine::Log::Warning("InventoryManager: no slot {} to write into", slot);
}

void InventoryManager::AddItemToSlot(const Item& item, engine::GameObject* object, int slot, InventoryType inventory,
                                     ItemChangeSource source, int amount)
{
    AddItemToSlot(item, slot, ItemContainer::PropertiesOf(object), inventory, source, amount);
}

void InventoryManager::AddItemToSlot(const ItemDataRuntime& record, int slot, InventoryType inventory, ItemChangeSource source)
{
    // Only the item and its text come from the record; the slot argument decides the place.
    AddItemToSlot(record.ItemData, slot, record.ItemProperties, inventory, source);
}

// The amount is ignored here too, since a slot holds a single copy.
bool InventoryManager::DestroyItem(int slot, InventoryType inventory, ItemChangeSource source, int)
{
    ItemContainer* container = EnsureSlots(inventory);
    return container && container->Remove(slot, source);
}

// Copies found are removed even when there are too few: asking for 3 with 2 held removes both and
// returns false. A caller that needs all or nothing checks GetItemStock first.
bool InventoryManager::DestroyItem(const std::string& itemID, InventoryType inventory, ItemChangeSource source, int amount)
{
    ItemContainer* container = EnsureSlots(inventory);
    return container && container->RemoveCopies(itemID, amount, source);
}

bool InventoryManager::DestroyItem(const Item& item, InventoryType inventory, ItemChangeSource source, int amount)
{
    return item && DestroyItem(item->ItemID(), inventory, source, amount);
}

// Gives 0 alike for a null item, an unknown inventory and an item that is not held.
int InventoryManager::DestroyItemTypeAll(const Item& item, InventoryType inventory, ItemChangeSource source)
{
    ItemContainer* container = EnsureSlots(inventory);
    return container && item ? container->RemoveAll(item->ItemID(), source) : 0;
}

// A swap with an empty slot is a plain move. The events are raised in OnSlotsSwapped, not here.
void InventoryManager::MoveItem(int fromSlot, InventoryType fromInventory, int toSlot, InventoryType toInventory)
{
    ItemContainer* from = EnsureSlots(fromInventory);
    ItemContainer* to = EnsureSlots(toInventory);
    if (!from || !to || !ItemContainer::Swap(*from, fromSlot, *to, toSlot))
        engine::Log::Warning("InventoryManager: cannot move slot {} to slot {}: no such slot", fromSlot, toSlot);
}

void InventoryManager::AddSlotAmount(int amount, InventoryType inventory)
{
    int* max = MaxOf(inventory);
    if (!max) return;
    // Decides which single path adds the slots. With a maximum of 50 and an amount of 10, an
    // unbuilt list is built with 60 at once, while a built one grows from 50 by 10.
    const bool built = IsInitialised(inventory);
    *max += amount;
    if (!built) EnsureSlots(inventory);
    else GetContainer(inventory)->Grow(amount);
    (inventory == InventoryType::Hand ? onListHandItemSlotAmountChanged : onListGlobalBagItemSlotAmountChanged).Invoke();
}

// As no event tells of the new order, whoever shows the slots must redraw them after the call.
void InventoryManager::SortItem(InventoryType inventory, ItemSortType sortType, bool descending, int start, int end)
{
    if (ItemContainer* container = EnsureSlots(inventory)) container->Sort(ItemRuntimeComparer(sortType, descending), start, end);
}

std::vector<ItemDataWithPropertiesSaveData> InventoryManager::SaveListItem(InventoryType inventory)
{
    ItemContainer* container = GetContainer(inventory);
    return container ? container->Save() : std::vector<ItemDataWithPropertiesSaveData>{};
}

// Counts the slots that exist, not the maximum, so it is 0 until the list is built.
int InventoryManager::SaveListItemSlotAmount(InventoryType inventory)
{
    ItemContainer* container = GetContainer(inventory);
    return container ? container->Size() : 0;
}

// Changes only the maximum; the slots follow when LoadListItem builds them. For the bag, 30
// becomes 50 without a warning, while 1500 becomes 1000 with one.
void InventoryManager::LoadListItemSlotAmount(InventoryType inventory, int amount)
{
    int* max = MaxOf(inventory);
    if (!max) return;
    const int floor = inventory == InventoryType::GlobalBag ? kMinGlobalBagItemAmount : 0;
    const int clamped = std::clamp(amount, floor, kMaxItemAmount);
    if (amount < 0 || amount > kMaxItemAmount)
        engine::Log::Warning("InventoryManager: saved slot amount {} is out of range; {} is used", amount, clamped);
    *max = clamped;
}

void InventoryManager::LoadListItem(InventoryType inventory, const std::vector<ItemDataWithPropertiesSaveData>& records)
{
    bool* loaded = inventory == InventoryType::Hand ? &handLoaded_ : (inventory == InventoryType::GlobalBag ? &bagLoaded_ : nullptr);
    // A second load would overwrite what has changed in the list since the first, so it is
    // skipped.
    if (!loaded || *loaded) return;
    *loaded = true;
    ItemContainer* container = GetContainer(inventory);
    // The container cannot be null here, because the check above let only the hand and the bag
    // through.
    container->Build(*MaxOf(inventory));
    container->Load(records, inventory == InventoryType::Hand ? "hand" : "bag");
}

void InventoryManager::AddItemToSlot(std::shared_ptr<BuildSystem::BuildItem> item, engine::GameObject* object, int slot,
                                     ItemChangeSource source)
{
    // Naming the inventory selects the general overload; without it this one would call itself.
    AddItemToSlot(item, object, slot, InventoryType::Hand, source);
}

// The overload decides the inventory: DestroyItem(3) empties bag slot 3 by its default, while
// DestroyItem(3, source) empties hand slot 3.
bool InventoryManager::DestroyItem(int slot, ItemChangeSource source) { return DestroyItem(slot, InventoryType::Hand, source); }

// Likewise a lone amount asks the hand, while a call without arguments asks the bag.
bool InventoryManager::CheckInventoryIsFull(int amount) { return CheckInventoryIsFull(InventoryType::Hand, nullptr, amount); }

// The bag size goes first because the list is built from it. With 80 saved and 50 from content, a
// bag built earlier would have no slot 60 for its record. The hand keeps its count from content.
void InventoryManager::LoadFrom(const SavedModel& model)
{
    LoadListItemSlotAmount(InventoryType::GlobalBag, model.bagItemSlotAmount);
    LoadListItem(InventoryType::Hand, model.handItemsList);
    LoadListItem(InventoryType::GlobalBag, model.globalBagItemsList);
}

// Replaces the stored values outright, unlike the chests, which are merged.
void InventoryManager::CollectInto(SavedModel& model)
{
    model.bagItemSlotAmount = SaveListItemSlotAmount(InventoryType::GlobalBag);
    model.handItemsList = SaveListItem(InventoryType::Hand);
    model.globalBagItemsList = SaveListItem(InventoryType::GlobalBag);
}

void InventoryManager::OnSlotAdded(ItemContainer& container, int slot, ItemChangeSource source)
{
    (TypeOf(container) == InventoryType::Hand ? onListHandItemAdded_ : onListGlobalBagItemAdded).Invoke(slot, source);
}

void InventoryManager::OnSlotDestroyed(ItemContainer& container, int slot, ItemChangeSource source)
{
    (TypeOf(container) == InventoryType::Hand ? onListHandItemDestroyed_ : onListGlobalBagItemDestroyed).Invoke(slot, source);
}

// Both single-slot events come before the paired one. Moving hand slot 2 to bag slot 7 raises the
// hand event with 2, the bag event with 7, then (Hand, 2, GlobalBag, 7).
void InventoryManager::OnSlotsSwapped(ItemContainer& from, int fromSlot, ItemContainer& to, int toSlot)
{
    RaiseItemMoved(TypeOf(from), fromSlot, ItemChangeSource::Inventory);
    RaiseItemMoved(TypeOf(to), toSlot, ItemChangeSource::Inventory);
    onRuntimeItemMoved_.Invoke(TypeOf(from), fromSlot, TypeOf(to), toSlot);
}

// Called once for each end of a swap, so a swap inside the bag raises the bag event twice.
void InventoryManager::RaiseItemMoved(InventoryType inventory, int slot, ItemChangeSource source)
{
    (inventory == InventoryType::Hand ? onListHandItemMoved : onListGlobalBagItemMoved).Invoke(slot, source);
}

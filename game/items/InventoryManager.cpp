/*
 * Holds a hand list and a global bag list with one item per slot, and leaves the slot rules to
 * ItemSlotList. An InventoryType picks the list, its capacity and its events; a type with no list
 * counts as having no slots. Adding, removing, moving and free-slot checks first go through
 * EnsureSlots, which builds an empty list from its capacity, while counting, look-up and saving
 * read the list as it stands. Adds, removals and moves raise an event with the slot index after
 * the list has changed. When loading, the bag's capacity must be set before its list is built, and
 * each list loads only once.
 */
#include "game/items/InventoryManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/core/MonsterCaptured.h"
#include "game/core/MonsterDataItem.h"
#include "game/core/SavedModel.h"
#include "game/interface/PlayerNotices.h"
#include "game/interface/SaveParticipants.h"
#include "game/items/ItemSlotList.h"
#include "game/ui/LanguageLibraryManager.h"

#include <algorithm>

void InventoryManager::Register()
{
    // The numbers are explicit and not consecutive (Hand is 1, GlobalBag is 21), so a new entry
    // needs its own number and the existing ones should not be renumbered.
    engine::TypeRegistry::Enum<InventoryType>({{"Hand", 1}, {"GlobalBag", 21}});
    engine::TypeRegistry::Enum<ItemChangeSource>({{"Pickables", 0}, {"System", 1}, {"Inventory", 2}, {"Chest", 3}});
    engine::TypeRegistry::Enum<ItemSortType>({{"ItemType", 1}, {"ItemName", 2}, {"ItemRarity", 3}});
    auto type = engine::TypeRegistry::Component<InventoryManager>("InventoryManager");
    SingletonSceneSpecific<InventoryManager>::Describe(type);
    // The strings are the registered names and stand apart from the members: onListHandItemAdded
    // maps to onListHandItemAdded_. Renaming a member is harmless to content, but changing a
    // string is not.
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

void InventoryManager::OnSingletonInit()
{
    SingletonSceneSpecific<InventoryManager>::OnSingletonInit();
    handJoin_.Join(this);
    bagJoin_.Join(this);
    saveJoin_.Join(SaveParticipantKey::Inventory, this);
}

bool InventoryManager::AddToBag(const Item& item, int amount, const std::string& properties)
{
    int leftover = 0;
    return AddItem(item, leftover, properties, InventoryType::GlobalBag, ItemChangeSource::System, amount);
}

std::vector<ItemDataRuntime>* InventoryManager::GetListInventory(InventoryType inventory)
{
    if (inventory == InventoryType::Hand) return &ListHandItem_;
    if (inventory == InventoryType::GlobalBag) return &ListGlobalBagItem;
    return nullptr;
}

// Returns a pointer so that callers can change the capacity as well as read it. It knows the same
// two inventories as GetListInventory, so a non-null list means that this result can be
// dereferenced.
int* InventoryManager::MaxOf(InventoryType inventory)
{
    if (inventory == InventoryType::Hand) return &_maxHandItemAmount;
    if (inventory == InventoryType::GlobalBag) return &_maxGlobalBagItemAmount;
    return nullptr;
}

// An empty list means "not built yet". A type with no list reports true, because there is nothing
// to build for it.
bool InventoryManager::IsInitialised(InventoryType inventory)
{
    auto* list = GetListInventory(inventory);
    return !list || !list->empty();
}

std::vector<ItemDataRuntime>* InventoryManager::EnsureSlots(InventoryType inventory)
{
    auto* list = GetListInventory(inventory);
    // A negative capacity is treated as 0. With capacity 0 the list stays empty, so each later
    // call builds it again, with the same empty result.
    if (list && !IsInitialised(inventory)) ItemSlotList::Build(*list, std::max(*MaxOf(inventory), 0));
    return list;
}

// Does not build the list, so before the first build each slot gives null. The pointer refers into
// the vector and goes stale when the list is rebuilt or grows.
ItemDataRuntime* InventoryManager::GetItemRuntime(int slot, InventoryType inventory)
{
    auto* list = GetListInventory(inventory);
    return list ? ItemSlotList::At(*list, slot) : nullptr;
}

bool InventoryManager::HasItem(const std::string& itemID, InventoryType inventory)
{
    int count = 0;
    return HasItem(itemID, count, inventory);
}

bool InventoryManager::HasItem(const Item& item, InventoryType inventory) { return item && HasItem(item->ItemID(), inventory); }

// Counts slots, which equals copies because a slot holds one item. A list that is not built yet
// gives 0.
bool InventoryManager::HasItem(const std::string& itemID, int& count, InventoryType inventory)
{
    auto* list = GetListInventory(inventory);
    count = list ? ItemSlotList::Count(*list, itemID) : 0;
    return count > 0;
}

bool InventoryManager::HasItem(const Item& item, int& count, InventoryType inventory)
{
    // Set before the null test: with a null item the && stops early and the inner overload never
    // writes count.
    count = 0;
    return item && HasItem(item->ItemID(), count, inventory);
}

int InventoryManager::GetItemStock(const Item& item, InventoryType inventory)
{
    int count = 0;
    HasItem(item, count, inventory);
    return count;
}

// Puts the first empty index at or after start into slot, or -1 when there is none, so slot is an
// index only when the result is true.
bool InventoryManager::CheckAnyInventorySlotEmpty(int& slot, InventoryType inventory, int start)
{
    auto* list = EnsureSlots(inventory);
    slot = list ? ItemSlotList::FirstEmpty(*list, start) : -1;
    return slot >= 0;
}

// "Full" means that fewer than amount slots are empty, not that none are. With 4 empty slots, an
// amount of 4 gives false and 5 gives true. A type with no list is full.
bool InventoryManager::CheckInventoryIsFull(InventoryType inventory, const Item&, int amount)
{
    auto* list = EnsureSlots(inventory);
    return !list || ItemSlotList::CountEmpty(*list) < amount;
}

// Tries the bag first, then the hand, and needs room for the whole amount in one of them. For 3
// items with 2 empty slots in each, the result is false, since free slots are not added together.
// On false, found is left at Hand and means nothing.
bool InventoryManager::CheckAllInventoryAnyAvailable(InventoryType& found, const Item& item, int amount)
{
    for (InventoryType candidate : {InventoryType::GlobalBag, InventoryType::Hand}) {
        found = candidate;
        if (!CheckInventoryIsFull(candidate, item, amount)) return true;
    }
    return false;
}

// Places as many copies as fit and keeps them even when some do not. Adding 5 with 3 empty slots
// fills 3, sets leftover to 2 and returns false, so a caller must deal with leftover and not add
// the full amount again.
bool InventoryManager::AddItem(const Item& item, int& leftover, const std::string& properties, InventoryType inventory,
                               ItemChangeSource source, int amount, bool notify)
{
    auto* list = EnsureSlots(inventory);
    const int placed = !list ? 0 : ItemSlotList::Fill(*list, item, properties, amount, [&](int slot) {
        // Runs once per filled slot, after the write, so listeners can already read the new item
        // there. The item test guards Notify, which dereferences the slot's item.
        RaiseItemAdded(inventory, slot, source);
        if (notify && item) Notify((*list)[slot]);
    });
    leftover = amount - placed;
    return placed == amount;
}

bool InventoryManager::AddItem(const Item& item, engine::GameObject* object, int& leftover, InventoryType inventory,
                               ItemChangeSource source, int amount, bool notify)
{
    return AddItem(item, leftover, ItemSlotList::PropertiesOf(object), inventory, source, amount, notify);
}

// Writes one copy over whatever the slot holds, without checking that it is empty, and raises only
// the added event. An index outside the list logs a warning and changes nothing.
void InventoryManager::AddItemToSlot(const Item& item, int slot, const std::string& properties, InventoryType inventory,
                                     ItemChangeSource source, int)
{
    auto* list = EnsureSlots(inventory);
    if (!list || !ItemSlotList::Write(*list, slot, item, properties)) {
        engine::Log::Warning("InventoryManager: no slot {} to write into", slot);
        return;
    }
    RaiseItemAdded(inventory, slot, source);
}

void InventoryManager::AddItemToSlot(const Item& item, engine::GameObject* object, int slot, InventoryType inventory,
                                     ItemChangeSource source, int amount)
{
    AddItemToSlot(item, slot, ItemSlotList::PropertiesOf(object), inventory, source, amount);
}

void InventoryManager::AddItemToSlot(const ItemDataRuntime& record, int slot, InventoryType inventory, ItemChangeSource source)
{
    AddItemToSlot(record.ItemData, slot, record.ItemProperties, inventory, source);
}

// Empties the slot by writing a null item. The result tells whether the slot exists, not whether
// it held something: an empty slot in range also returns true and raises the event.
bool InventoryManager::DestroyItem(int slot, InventoryType inventory, ItemChangeSource source, int)
{
    auto* list = EnsureSlots(inventory);
    if (!list || !ItemSlotList::Write(*list, slot, nullptr, {})) return false;
    RaiseItemDestroyed(inventory, slot, source);
    return true;
}

// Removes copies one at a time from the lowest slot up, with one event for each. There is no stock
// check beforehand: asking for 3 when 2 exist removes both and returns false. Callers that need
// all or nothing should compare GetItemStock first.
bool InventoryManager::DestroyItem(const std::string& itemID, InventoryType inventory, ItemChangeSource source, int amount)
{
    auto* list = EnsureSlots(inventory);
    return list && ItemSlotList::RemoveCopies(*list, itemID, amount, [&](int slot) { return DestroyItem(slot, inventory, source); });
}

bool InventoryManager::DestroyItem(const Item& item, InventoryType inventory, ItemChangeSource source, int amount)
{
    return item && DestroyItem(item->ItemID(), inventory, source, amount);
}

int InventoryManager::DestroyItemTypeAll(const Item& item, InventoryType inventory, ItemChangeSource source)
{
    auto* list = EnsureSlots(inventory);
    if (!list || !item) return 0;
    return ItemSlotList::RemoveAll(*list, item->ItemID(), [&](int slot) { DestroyItem(slot, inventory, source); });
}

void InventoryManager::MoveItem(int fromSlot, InventoryType fromInventory, int toSlot, InventoryType toInventory)
{
    // Both lists are built before the pointers are taken, since building refills the vector and
    // would leave an earlier pointer dangling.
    EnsureSlots(fromInventory);
    EnsureSlots(toInventory);
    ItemDataRuntime* from = GetItemRuntime(fromSlot, fromInventory);
    ItemDataRuntime* to = GetItemRuntime(toSlot, toInventory);
    if (!from || !to) {
        engine::Log::Warning("InventoryManager: cannot move slot {} to slot {}: no such slot", fromSlot, toSlot);
        return;
    }
    // The contents trade places, so moving onto a filled slot loses nothing and moving onto an
    // empty one leaves the source empty. Each side then gets its own moved event, followed by one
    // event that carries both ends.
    ItemSlotList::Swap(*from, *to);
    RaiseItemMoved(fromInventory, fromSlot, ItemChangeSource::Inventory);
    RaiseItemMoved(toInventory, toSlot, ItemChangeSource::Inventory);
    onRuntimeItemMoved_.Invoke(fromInventory, fromSlot, toInventory, toSlot);
}

void InventoryManager::AddSlotAmount(int amount, InventoryType inventory)
{
    int* max = MaxOf(inventory);
    if (!max) return;
    auto* list = GetListInventory(inventory);
    // Read before the capacity changes, because the two cases grow differently. An unbuilt list is
    // built straight to the new capacity; a built one gets the extra slots appended, so its items
    // stay put.
    const bool built = !list->empty();
    *max += amount;
    // Appended slots take the current size as their index: growing a list of 5 by 2 adds slots 5
    // and 6. Appending can reallocate the vector, so slot pointers taken earlier must not be used
    // afterwards.
    if (!built) EnsureSlots(inventory);
    else
        for (int i = 0; i < amount; ++i) list->emplace_back(nullptr, static_cast<int>(list->size()));
    (inventory == InventoryType::Hand ? onListHandItemSlotAmountChanged : onListGlobalBagItemSlotAmountChanged).Invoke();
}

// Reorders the slots without raising an event, so a caller that shows the list has to refresh it.
void InventoryManager::SortItem(InventoryType inventory, ItemSortType sortType, bool descending, int start, int end)
{
    if (auto* list = EnsureSlots(inventory)) ItemSlotList::Sort(*list, ItemRuntimeComparer(sortType, descending), start, end);
}

std::vector<ItemDataWithPropertiesSaveData> InventoryManager::SaveListItem(InventoryType inventory)
{
    auto* list = GetListInventory(inventory);
    return list ? ItemSlotList::Save(*list) : std::vector<ItemDataWithPropertiesSaveData>{};
}

int InventoryManager::SaveListItemSlotAmount(InventoryType inventory)
{
    auto* list = GetListInventory(inventory);
    return list ? static_cast<int>(list->size()) : 0;
}

// Sets only the capacity; the list takes its size from it when LoadListItem builds it.
void InventoryManager::LoadListItemSlotAmount(InventoryType inventory, int amount)
{
    int* max = MaxOf(inventory);
    if (!max) return;
    // The bag has a minimum size, so a saved 0, which SaveListItemSlotAmount gives for an unbuilt
    // bag, still loads as a usable one. Amounts from 0 up to that minimum are raised without a
    // warning.
    const int floor = inventory == InventoryType::GlobalBag ? kMinGlobalBagItemAmount : 0;
    const int clamped = std::clamp(amount, floor, kMaxItemAmount);
    if (amount < 0 || amount > kMaxItemAmount)
        engine::Log::Warning("InventoryManager: saved slot amount {} is out of range; {} is used", amount, clamped);
    *max = clamped;
}

// Runs once per inventory, tracked by its flag; later calls return at once, so loading again
// cannot overwrite changes made during play. The first call discards what the list held and raises
// no item events.
void InventoryManager::LoadListItem(InventoryType inventory, const std::vector<ItemDataWithPropertiesSaveData>& records)
{
    bool* loaded = inventory == InventoryType::Hand ? &handLoaded_ : (inventory == InventoryType::GlobalBag ? &bagLoaded_ : nullptr);
    if (!loaded || *loaded) return;
    *loaded = true;
    auto* list = GetListInventory(inventory);
    ItemSlotList::Build(*list, *MaxOf(inventory));
    ItemSlotList::Load(*list, records, inventory == InventoryType::Hand ? "hand" : "bag");
}

void InventoryManager::AddItemToSlot(std::shared_ptr<BuildSystem::BuildItem> item, engine::GameObject* object, int slot,
                                     ItemChangeSource source)
{
    AddItemToSlot(item, object, slot, InventoryType::Hand, source);
}

bool InventoryManager::DestroyItem(int slot, ItemChangeSource source) { return DestroyItem(slot, InventoryType::Hand, source); }

bool InventoryManager::CheckInventoryIsFull(int amount) { return CheckInventoryIsFull(InventoryType::Hand, nullptr, amount); }

// The bag's slot amount comes first because LoadListItem sizes the list from it; in the other
// order, items saved in higher slots could be dropped. The hand has no saved amount and keeps its
// configured capacity.
void InventoryManager::LoadFrom(const SavedModel& model)
{
    LoadListItemSlotAmount(InventoryType::GlobalBag, model.bagItemSlotAmount);
    LoadListItem(InventoryType::Hand, model.handItemsList);
    LoadListItem(InventoryType::GlobalBag, model.globalBagItemsList);
}

// The bag's amount is the real length of its list, not the capacity field. It is stored apart from
// the items because empty slots leave no record.
void InventoryManager::CollectInto(SavedModel& model)
{
    model.bagItemSlotAmount = SaveListItemSlotAmount(InventoryType::GlobalBag);
    model.handItemsList = SaveListItem(InventoryType::Hand);
    model.globalBagItemsList = SaveListItem(InventoryType::GlobalBag);
}

// Whatever is not Hand goes to the bag's event, here and in the two methods below. Callers have
// already found a list for the type, which rules out other values.
void InventoryManager::RaiseItemAdded(InventoryType inventory, int slot, ItemChangeSource source)
{
    (inventory == InventoryType::Hand ? onListHandItemAdded_ : onListGlobalBagItemAdded).Invoke(slot, source);
}

void InventoryManager::RaiseItemDestroyed(InventoryType inventory, int slot, ItemChangeSource source)
{
    (inventory == InventoryType::Hand ? onListHandItemDestroyed_ : onListGlobalBagItemDestroyed).Invoke(slot, source);
}

void InventoryManager::RaiseItemMoved(InventoryType inventory, int slot, ItemChangeSource source)
{
    (inventory == InventoryType::Hand ? onListHandItemMoved : onListGlobalBagItemMoved).Invoke(slot, source);
}

// Picks the wording of the obtained-item line. Property text that yields monster data gives the
// monster's name and tier; otherwise the item's default line is posted. The slot must hold an
// item.
void InventoryManager::Notify(const ItemDataRuntime& slot)
{
    const MonsterCaptured monster = MonsterCaptured::FromItemProperties(slot.ItemProperties);
    auto data = monster.MonsterData();
    PlayerNotices* notices = PlayerNotices::Registered();
    if (!data || !notices) {
        ItemSlotList::NotifyObtained(*slot.ItemData);
        return;
    }
    const GameLanguage language = ItemSlotList::SavedLanguage();
    // The tier is the text between the first and second bar: in "abc|3|x" the bars are at 3 and 5,
    // so one character is taken from index 4, giving "3". Without a second bar the tier runs to
    // the end of the text.
    const auto bar = slot.ItemProperties.find('|');
    const std::string tierText = slot.ItemProperties.substr(bar + 1, slot.ItemProperties.find('|', bar + 1) - bar - 1);
    const std::string line = LanguageLibraryManager::GetText(data->ItemNameID(), language) +
                             (language == GameLanguage::English ? " - Tier " : " - Tingkat ") + tierText;
    // The text ID is left empty because the line is already translated and put together here.
    notices->AddFeedLine("popup-obtain-item", {}, line, true, NotifyIconType::Item, data->ItemSprite());
}

/*
 * Works on a plain vector of slot records that the caller owns, and keeps no state of its own.
 * Reads and writes go by index, and an empty slot is a record without an item, so the list keeps
 * its length when items come and go. Fill, RemoveCopies and RemoveAll report each slot through a
 * callback, which lets the owner raise its own events. Saved records carry their slot number, so
 * Load can put items back in place after Build has made the slots.
 */
#include "game/items/ItemSlotList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/BuildItem.h"
#include "game/core/DataManager.h"
#include "game/core/OfflineDataManager.h"
#include "game/interface/IItemProperties.h"
#include "game/interface/PlayerNotices.h"

#include <algorithm>

void ItemSlotList::Build(std::vector<ItemDataRuntime>& slots, int count)
{
    slots.clear();
    for (int i = 0; i < count; ++i) slots.emplace_back(nullptr, i);
}

ItemDataRuntime* ItemSlotList::At(std::vector<ItemDataRuntime>& slots, int slot)
{
    return slot >= 0 && slot < static_cast<int>(slots.size()) ? &slots[slot] : nullptr;
}

int ItemSlotList::Count(const std::vector<ItemDataRuntime>& slots, const std::string& itemID)
{
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [&](const ItemDataRuntime& s) { return s.ItemData && s.ItemData->ItemID() == itemID; }));
}

int ItemSlotList::CountEmpty(const std::vector<ItemDataRuntime>& slots)
{
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const ItemDataRuntime& s) { return s.IsEmpty(); }));
}

int ItemSlotList::FirstEmpty(const std::vector<ItemDataRuntime>& slots, int start)
{
    // A negative start counts as 0, and a start past the end finds nothing.
    for (int i = std::max(start, 0); i < static_cast<int>(slots.size()); ++i)
        if (slots[i].IsEmpty()) return i;
    return -1;
}

int ItemSlotList::FirstWith(const std::vector<ItemDataRuntime>& slots, const std::string& itemID)
{
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (slots[i].ItemData && slots[i].ItemData->ItemID() == itemID) return i;
    return -1;
}

std::vector<int> ItemSlotList::FindEmptySlots(const std::vector<ItemDataRuntime>& slots, int amount)
{
    std::vector<int> taken;
    for (int i = 0; i < static_cast<int>(slots.size()) && static_cast<int>(taken.size()) < amount; ++i)
        if (slots[i].IsEmpty()) taken.push_back(i);
    return taken;
}

int ItemSlotList::Fill(std::vector<ItemDataRuntime>& slots, const std::shared_ptr<BuildSystem::BuildItem>& item,
                       const std::string& properties, int amount, const std::function<void(int)>& placed)
{
    // The target slots are all chosen before the first write. When fewer than amount are empty,
    // the shorter list simply gives a smaller result.
    const std::vector<int> taken = FindEmptySlots(slots, amount);
    for (int slot : taken) {
        Write(slots, slot, item, properties);
        placed(slot);
    }
    return static_cast<int>(taken.size());
}

bool ItemSlotList::Write(std::vector<ItemDataRuntime>& slots, int slot, const std::shared_ptr<BuildSystem::BuildItem>& item,
                         const std::string& properties)
{
    ItemDataRuntime* record = At(slots, slot);
    if (!record) return false;
    record->ItemData = item;
    // Emptying a slot also clears its text, so the properties of a removed item cannot linger.
    record->ItemProperties = item ? properties : std::string{};
    return true;
}

// Stops at the first copy that is missing or that destroy refuses; copies already removed stay
// removed. An amount of 0 or less removes nothing and returns false.
bool ItemSlotList::RemoveCopies(const std::vector<ItemDataRuntime>& slots, const std::string& itemID, int amount,
                                const std::function<bool(int)>& destroy)
{
    bool result = false;
    for (int i = 0; i < amount; ++i) {
        // Searches from the front each time, so destroy must really empty the slot; otherwise the
        // same slot is found again and counted as another copy.
        const int slot = FirstWith(slots, itemID);
        result = slot >= 0 && destroy(slot);
        if (!result) break;
    }
    return result;
}

int ItemSlotList::RemoveAll(const std::vector<ItemDataRuntime>& slots, const std::string& itemID, const std::function<void(int)>& destroy)
{
    int count = 0;
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot)
        if (slots[slot].ItemData && slots[slot].ItemData->ItemID() == itemID) {
            destroy(slot);
            ++count;
        }
    return count;
}

void ItemSlotList::Swap(ItemDataRuntime& from, ItemDataRuntime& to)
{
    // The copy keeps the first slot's contents, which the next line overwrites.
    const ItemDataRuntime copy = from;
    from.CopyFrom(to);
    to.CopyFrom(copy);
}

void ItemSlotList::Sort(std::vector<ItemDataRuntime>& slots, const ItemRuntimeComparer& comparer, int start, int end)
{
    const int count = static_cast<int>(slots.size());
    // The range includes start but not end: in a list of 10, start 2 and end 5 sort slots 2, 3 and
    // 4, while an end of -1 or 12 becomes 10.
    if (end == -1 || end > count) end = count;
    start = std::max(start, 0);
    if (start >= end) return;
    // Stable, so slots that compare equal keep their order and sorting again does not shuffle
    // them.
    std::stable_sort(slots.begin() + start, slots.begin() + end,
                     [&](const ItemDataRuntime& a, const ItemDataRuntime& b) { return comparer.Compare(a, b) < 0; });
    // Sorting moves whole records along with their old numbers. Save writes ItemSlot, so without
    // this step items would load back into their places from before the sort.
    for (int i = start; i < end; ++i) slots[i].ItemSlot = i;
}

// Stores the slot number with each item because skipped slots leave gaps: items in slots 0 and 3
// give two records, numbered 0 and 3. Items marked dontSaveObject are left out.
std::vector<ItemDataWithPropertiesSaveData> ItemSlotList::Save(const std::vector<ItemDataRuntime>& slots)
{
    std::vector<ItemDataWithPropertiesSaveData> records;
    for (const ItemDataRuntime& slot : slots)
        if (slot.ItemData && !slot.ItemData->dontSaveObject)
            records.emplace_back(slot.ItemData->ItemID(), slot.ItemSlot, slot.ItemProperties);
    return records;
}

// Does not clear the slots first, so the caller builds the list beforehand. If two records name
// the same slot, the later one wins.
void ItemSlotList::Load(std::vector<ItemDataRuntime>& slots, const std::vector<ItemDataWithPropertiesSaveData>& records,
                        const std::string& where)
{
    DataManager* data = DataManager::Instance();
    if (!data) {
        engine::Log::Warning("{}: no item registry while quitting; the saved items are not loaded", where);
        return;
    }
    for (const ItemDataWithPropertiesSaveData& record : records) {
        // A record without an ID is passed over with no log line; the warning below is for an
        // unknown item or a missing slot.
        if (record.ItemID.empty()) continue;
        auto item = data->GetBuildItemData(record.ItemID);
        ItemDataRuntime* slot = At(slots, record.ItemSlot);
        if (!item || !slot) {
            engine::Log::Warning("{}: saved item '{}' in slot {} is dropped ({})", where, record.ItemID, record.ItemSlot,
                                 item ? "no such slot" : "unknown item");
            continue;
        }
        slot->ItemData = std::move(item);
        slot->ItemProperties = record.ItemProperties;
    }
}

std::string ItemSlotList::PropertiesOf(engine::GameObject* object)
{
    if (!object) return {};
    // Looks through all components because the interface is not a component type to search for
    // directly. The first one that implements it supplies the text.
    for (engine::Component* component : object->GetComponents<engine::Component>())
        if (auto* properties = dynamic_cast<IItemProperties*>(component)) return properties->GetItemProperties();
    return {};
}

GameLanguage ItemSlotList::SavedLanguage()
{
    return OfflineDataManager::HasInstance() ? OfflineDataManager::Instance()->LanguageUsed() : GameLanguage::English;
}

void ItemSlotList::NotifyObtained(const BuildSystem::BuildItem& item)
{
    if (PlayerNotices* notices = PlayerNotices::Registered())
        notices->AddFeedLine("popup-obtain-item", item.ItemNameID(), {}, true, NotifyIconType::Item, item.ItemSprite());
}

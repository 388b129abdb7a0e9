/*
 * Keeps items in numbered slots and funnels most changes through two writers. Add goes through
 * Write, while RemoveCopies and RemoveAll go through Remove, so the listener hears of a slot after
 * its record has changed. Swap edits two records directly and picks its report by comparing the
 * listeners. Build, Grow, Sort and Load report nothing, so their callers have to refresh whatever
 * shows the slots. Records that Load cannot place wait in setAside_ until Save writes them back.
 */
#include "game/items/inventory/ItemContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/MonsterCaptured.h"
#include "game/data/BuildItem.h"
#include "game/data/MonsterDataItem.h"
#include "game/interface/IItemProperties.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/inventory/ItemContainerListener.h"
#include "game/ui/localisation/MonsterTierName.h"

#include <algorithm>

void ItemContainer::Build(int count)
{
    // Only the slots are dropped; setAside_ and the listener survive a rebuild.
    slots_.clear();
    Grow(count);
}

void ItemContainer::Grow(int amount)
{
    // Size() is read before the append, so growing 3 slots by 2 adds indices 3 and 4. The records
    // may move in memory, so a pointer from At must not be kept across this call.
    for (int i = 0; i < amount; ++i) slots_.emplace_back(nullptr, Size());
}

ItemDataRuntime* ItemContainer::At(int slot) { return slot >= 0 && slot < Size() ? &slots_[slot] : nullptr; }

int ItemContainer::Count(const std::string& itemID) const
{
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                          [&](const ItemDataRuntime& s) { return s.ItemData && s.ItemData->ItemID() == itemID; }));
}

int ItemContainer::CountEmpty() const
{
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const ItemDataRuntime& s) { return s.IsEmpty(); }));
}

int ItemContainer::FirstEmpty(int start) const
{
    for (int i = std::max(start, 0); i < Size(); ++i)
        if (slots_[i].IsEmpty()) return i;
    return -1;
}

int ItemContainer::FirstWith(const std::string& itemID) const
{
    for (int i = 0; i < Size(); ++i)
        if (slots_[i].ItemData && slots_[i].ItemData->ItemID() == itemID) return i;
    return -1;
}

int ItemContainer::Add(const Item& item, const std::string& properties, ItemChangeSource source, int amount, bool notify,
                       bool namesMonsters)
{
    int placed = 0;
    // The search resumes after the slot just written, so the loop moves on even if a null item
    // leaves that slot empty. With slots 1, 4 and 6 empty and an amount of 2, slots 1 and 4 are
    // written and 2 is returned.
    for (int slot = FirstEmpty(); slot >= 0 && placed < amount; slot = FirstEmpty(slot + 1), ++placed) {
        Write(slot, item, properties, source);
        if (notify && item) Announce(slots_[slot], namesMonsters);
    }
    return placed;
}

bool ItemContainer::Write(int slot, const Item& item, const std::string& properties, ItemChangeSource source)
{
    ItemDataRuntime* record = At(slot);
    if (!record) return false;
    record->ItemData = item;
    // A null item drops the text passed in, so an emptied slot carries no leftover properties.
    record->ItemProperties = item ? properties : std::string{};
    if (listener_) listener_->OnSlotAdded(*this, slot, source);
    return true;
}

bool ItemContainer::Remove(int slot, ItemChangeSource source)
{
    ItemDataRuntime* record = At(slot);
    if (!record) return false;
    record->ItemData = nullptr;
    record->ItemProperties.clear();
    // The report goes out even when the slot was already empty.
    if (listener_) listener_->OnSlotDestroyed(*this, slot, source);
    return true;
}

bool ItemContainer::RemoveCopies(const std::string& itemID, int amount, ItemChangeSource source)
{
    bool result = false;
    for (int i = 0; i < amount; ++i) {
        // FirstWith gives -1 when no copy is left, and Remove turns that into false. Asking for 3
        // when the container has 2 empties both and returns false; nothing is put back.
        result = Remove(FirstWith(itemID), source);
        if (!result) break;
    }
    return result;
}

int ItemContainer::RemoveAll(const std::string& itemID, ItemChangeSource source)
{
    int count = 0;
    for (int slot = 0; slot < Size(); ++slot)
        if (slots_[slot].ItemData && slots_[slot].ItemData->ItemID() == itemID) {
            Remove(slot, source);
            ++count;
        }
    return count;
}

bool ItemContainer::Swap(ItemContainer& from, int fromSlot, ItemContainer& to, int toSlot)
{
    ItemDataRuntime* a = from.At(fromSlot);
    ItemDataRuntime* b = to.At(toSlot);
    if (!a || !b) return false;
    const ItemDataRuntime copy = *a;
    a->CopyFrom(*b);
    b->CopyFrom(copy);
    // Two containers without a listener also take this branch, and their swap goes unreported.
    if (from.listener_ == to.listener_) {
        if (from.listener_) from.listener_->OnSlotsSwapped(from, fromSlot, to, toSlot);
        return true;
    }
    const ItemChangeSource source = from.listener_ ? from.listener_->SwapSource() : ItemChangeSource::System;
    // Both sides report OnSlotAdded even if the swap left a slot empty, so a listener has to look
    // at the record itself.
    if (from.listener_) from.listener_->OnSlotAdded(from, fromSlot, source);
    if (to.listener_) to.listener_->OnSlotAdded(to, toSlot, source);
    return true;
}

void ItemContainer::Sort(const ItemRuntimeComparer& comparer, int start, int end)
{
    // The range excludes its end: in a container of 45 slots, 40 to 60 is cut to 40 to 45 and
    // sorts slots 40 to 44.
    if (end == -1 || end > Size()) end = Size();
    start = std::max(start, 0);
    if (start >= end) return;
    std::stable_sort(slots_.begin() + start, slots_.begin() + end,
                     [&](const ItemDataRuntime& a, const ItemDataRuntime& b) { return comparer.Compare(a, b) < 0; });
    // Sorting moves whole records with their old ItemSlot, and Save writes that number, so without
    // this step items would load back into their former slots.
    for (int i = start; i < end; ++i) slots_[i].ItemSlot = i;
}

std::vector<ItemDataWithPropertiesSaveData> ItemContainer::Save() const
{
    // Set-aside records go first, so a reader that lets the last record of a slot win finds today's items.
    std::vector<ItemDataWithPropertiesSaveData> records = setAside_;
    for (const ItemDataRuntime& slot : slots_)
        if (slot.ItemData && !slot.ItemData->dontSaveObject)
            records.emplace_back(slot.ItemData->ItemID(), slot.ItemSlot, slot.ItemProperties);
    return records;
}

void ItemContainer::Load(const std::vector<ItemDataWithPropertiesSaveData>& records, const std::string& where)
{
    DataManager* data = DataManager::Instance();
    // Returning before setAside_ is cleared keeps the records of an earlier load for the next
    // Save.
    if (!data) {
        engine::Log::Warning("{}: no item registry while quitting; the saved items are not loaded", where);
        return;
    }
    setAside_.clear();
    // Remembers which record filled each slot, as pointers into records that are used only during
    // this call.
    std::vector<const ItemDataWithPropertiesSaveData*> placed(slots_.size(), nullptr);
    const auto setAside = [&](const ItemDataWithPropertiesSaveData& record, const char* why) {
        engine::Log::Warning("{}: saved item '{}' in slot {} is set aside and kept in the record ({})", where, record.ItemID,
                             record.ItemSlot, why);
        setAside_.push_back(record);
    };
    // Slots that no record names keep what they held, so Build has to run first if old items must
    // not remain.
    for (const ItemDataWithPropertiesSaveData& record : records) {
        if (record.ItemID.empty()) continue;
        auto item = data->GetBuildItemData(record.ItemID);
        ItemDataRuntime* slot = At(record.ItemSlot);
        if (!item || !slot) {
            setAside(record, item ? "no such slot" : "unknown item");
            continue;
        }
        // With records A and B both for slot 3, A is written first and then set aside when B
        // arrives. Save puts A before B, so the next load ends the same way.
        if (placed[record.ItemSlot]) setAside(*placed[record.ItemSlot], "a later record fills the slot");
        placed[record.ItemSlot] = &record;
        slot->ItemData = std::move(item);
        slot->ItemProperties = record.ItemProperties;
    }
}

std::string ItemContainer::PropertiesOf(engine::GameObject* object)
{
    if (!object) return {};
    // The interface is found by a run-time cast on each component, and the first match wins.
    for (engine::Component* component : object->GetComponents<engine::Component>())
        if (auto* properties = dynamic_cast<IItemProperties*>(component)) return properties->GetItemProperties();
    return {};
}

// Needs a filled slot, because ItemData is read without a test; Add calls this only for a non-null
// item.
void ItemContainer::Announce(const ItemDataRuntime& slot, bool namesMonsters) const
{
    PlayerNotices* notices = PlayerNotices::Registered();
    if (!notices) return;
    auto monster = namesMonsters ? MonsterCaptured::FromItemProperties(slot.ItemProperties).MonsterData() : nullptr;
    if (!monster) {
        notices->AddFeedLine("popup-obtain-item", slot.ItemData->ItemNameID(), {}, true, NotifyIconType::Item, slot.ItemData->ItemSprite());
        return;
    }
    const std::string line = MonsterTierName::Of(*monster, MonsterCaptured::TierTextOf(slot.ItemProperties));
    notices->AddFeedLine("popup-obtain-item", {}, line, true, NotifyIconType::Item, monster->ItemSprite());
}

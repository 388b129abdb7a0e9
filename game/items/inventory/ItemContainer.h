#pragma once
#include "game/core/ItemDataRuntime.h"
#include "game/data/ItemDataWithPropertiesSaveData.h"
#include "game/interface/ItemChangeSource.h"
#include "game/items/inventory/ItemRuntimeComparer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class ItemContainerListener;

// A fixed-length list of item slots (item and property text, no stacking): the bag, the hand and a
// chest. Every change is reported to the container's listener, which raises its owner's events.
class ItemContainer {
public:
    using Item = std::shared_ptr<BuildSystem::BuildItem>;

    // Makes an empty container (no slots) whose changes go to the listener (none: unreported).
    explicit ItemContainer(ItemContainerListener* listener = nullptr) : listener_(listener) {}

    // The slots; slot i carries index i.
    std::vector<ItemDataRuntime>& Slots() { return slots_; }
    // The slots, read only.
    const std::vector<ItemDataRuntime>& Slots() const { return slots_; }
    // Number of slots.
    int Size() const { return static_cast<int>(slots_.size()); }
    // Reports the changes to the listener from now on.
    void SetListener(ItemContainerListener* listener) { listener_ = listener; }

    // Rebuilds the container as count empty slots numbered from 0.
    void Build(int count);
    // Appends amount empty slots numbered on from the last.
    void Grow(int amount);
    // The slot record, or null for an index outside the container.
    ItemDataRuntime* At(int slot);

    // Number of slots holding an item with the ID.
    int Count(const std::string& itemID) const;
    // Number of empty slots.
    int CountEmpty() const;
    // The first empty slot at or after start, or -1.
    int FirstEmpty(int start = 0) const;
    // True when fewer than amount slots are empty.
    bool IsFull(int amount = 1) const { return CountEmpty() < amount; }

    // Writes the item and text into up to amount empty slots in index order, reporting each; with
    // notify each placed copy posts an obtained-item line (a filled jar's names its monster when
    // namesMonsters is set). The number placed.
    int Add(const Item& item, const std::string& properties, ItemChangeSource source, int amount, bool notify, bool namesMonsters);
    // Writes the item and text into the slot whatever it held and reports it (a null item empties it);
    // false for an index outside the container.
    bool Write(int slot, const Item& item, const std::string& properties, ItemChangeSource source);
    // Empties the slot and reports it; false for an index outside the container.
    bool Remove(int slot, ItemChangeSource source);
    // Removes up to amount copies of the ID, first slot first; true only when all were found.
    bool RemoveCopies(const std::string& itemID, int amount, ItemChangeSource source);
    // Empties every slot holding the ID; the number emptied.
    int RemoveAll(const std::string& itemID, ItemChangeSource source);
    // Swaps item, property text and object of two slots, of one container or of two; each keeps its
    // index. Within one listener's containers it reports a move, across two listeners a write of both
    // slots with the source container's swap source. False, with nothing changed, when a slot is missing.
    static bool Swap(ItemContainer& from, int fromSlot, ItemContainer& to, int toSlot);
    // Sorts the slots from start up to end (-1 or past the end: the end), keeping the order of equal
    // slots, and renumbers them; reports nothing.
    void Sort(const ItemRuntimeComparer& comparer, int start = 0, int end = -1);

    // The set-aside records unchanged, then one record per filled slot whose item may be saved, in slot order.
    std::vector<ItemDataWithPropertiesSaveData> Save() const;
    // Writes each record's item and text into its slot, unreported; records with an empty item ID are
    // skipped; those with an unknown item ID or a slot outside the container, and one whose slot a later
    // record fills, are set aside untouched, with a warning naming where.
    void Load(const std::vector<ItemDataWithPropertiesSaveData>& records, const std::string& where);
    // The saved records that did not fit the content at the last load; saved back as they were read.
    const std::vector<ItemDataWithPropertiesSaveData>& SetAside() const { return setAside_; }

    // The property text of an object's IItemProperties component; empty without one.
    static std::string PropertiesOf(engine::GameObject* object);

private:
    int FirstWith(const std::string& itemID) const;
    void Announce(const ItemDataRuntime& slot, bool namesMonsters) const;

    std::vector<ItemDataRuntime> slots_;
    std::vector<ItemDataWithPropertiesSaveData> setAside_;
    ItemContainerListener* listener_ = nullptr;
};

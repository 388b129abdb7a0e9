#pragma once
#include "game/core/GameLanguage.h"
#include "game/core/ItemDataRuntime.h"
#include "game/core/ItemDataWithPropertiesSaveData.h"
#include "game/items/ItemRuntimeComparer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The slot rules shared by the inventories and the chests, over one list of slots.
class ItemSlotList {
public:
    // Rebuilds the list as count empty slots numbered from 0.
    static void Build(std::vector<ItemDataRuntime>& slots, int count);
    // The slot record, or null for an index outside the list.
    static ItemDataRuntime* At(std::vector<ItemDataRuntime>& slots, int slot);
    // Number of slots holding an item with the ID.
    static int Count(const std::vector<ItemDataRuntime>& slots, const std::string& itemID);
    // Number of empty slots.
    static int CountEmpty(const std::vector<ItemDataRuntime>& slots);
    // The first empty slot at or after start, or -1.
    static int FirstEmpty(const std::vector<ItemDataRuntime>& slots, int start = 0);
    // The first slot holding an item with the ID, or -1.
    static int FirstWith(const std::vector<ItemDataRuntime>& slots, const std::string& itemID);
    // Up to amount empty slots in index order.
    static std::vector<int> FindEmptySlots(const std::vector<ItemDataRuntime>& slots, int amount);
    // Writes the item and text into up to amount empty slots in index order, calling placed(slot) after each; the count placed.
    static int Fill(std::vector<ItemDataRuntime>& slots, const std::shared_ptr<BuildSystem::BuildItem>& item, const std::string& properties,
                    int amount, const std::function<void(int)>& placed);
    // Writes the item and text into the slot (a null item empties it); false for an index outside the list.
    static bool Write(std::vector<ItemDataRuntime>& slots, int slot, const std::shared_ptr<BuildSystem::BuildItem>& item,
                      const std::string& properties);
    // Removes up to amount copies of the ID, first slot first, through destroy(slot); true only when all were found.
    static bool RemoveCopies(const std::vector<ItemDataRuntime>& slots, const std::string& itemID, int amount,
                             const std::function<bool(int)>& destroy);
    // Empties every slot holding the ID through destroy(slot); the number emptied.
    static int RemoveAll(const std::vector<ItemDataRuntime>& slots, const std::string& itemID, const std::function<void(int)>& destroy);
    // Swaps item, property text and object of the two slots; each keeps its index.
    static void Swap(ItemDataRuntime& from, ItemDataRuntime& to);
    // Sorts the slots from start up to end (-1 or past the end: the end) and renumbers them.
    static void Sort(std::vector<ItemDataRuntime>& slots, const ItemRuntimeComparer& comparer, int start, int end);
    // One record per filled slot whose item may be saved, in slot order.
    static std::vector<ItemDataWithPropertiesSaveData> Save(const std::vector<ItemDataRuntime>& slots);
    // Writes each record's item and text into its slot; records with an empty or unknown item ID or a
    // slot outside the list are skipped with a warning naming where.
    static void Load(std::vector<ItemDataRuntime>& slots, const std::vector<ItemDataWithPropertiesSaveData>& records,
                     const std::string& where);
    // The property text of an object's IItemProperties component; empty without one.
    static std::string PropertiesOf(engine::GameObject* object);
    // The language of the saved record; English without a save store.
    static GameLanguage SavedLanguage();
    // Posts the default obtained-item line of an item.
    static void NotifyObtained(const BuildSystem::BuildItem& item);
};

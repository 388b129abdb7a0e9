#pragma once
#include "engine/content/EventList.h"
#include "game/core/ItemDataRuntime.h"
#include "game/data/BuildItem.h"
#include "game/data/ChestSaveData.h"
#include "game/interface/ItemChangeSource.h"
#include "game/items/inventory/ItemContainerListener.h"
#include "game/items/inventory/ItemSortType.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

#include <memory>
#include <string>
#include <vector>

// A storage box in a scene: the player uses it like any trigger and the inventory opens beside its
// slots. Its item container lives in the scene's chest registry under the chest's ID.
class Chest : public TriggerEventBaseClass, public ItemContainerListener {
public:
    using Item = std::shared_ptr<BuildSystem::BuildItem>;

    // Adds the type to the content registry.
    static void Register();

    // The chest's identity; authored, else derived from the object's place in the scene.
    std::string _chestID;
    // Number of slots.
    int _maxSlotAmount = 10;
    // A slot was filled, emptied, moved: (the chest, slot, source).
    engine::EventList<Chest*, int, ItemChangeSource> onListChestItemAdded, onListChestItemDestroyed, onListChestItemMoved;
    // A move inside the chest: (the chest, from slot, to slot).
    engine::EventList<Chest*, int, int> onRuntimeItemMoved;

    // The chest's item container from the scene's registry, made on first access; this chest reports its changes.
    ItemContainer& Container();
    // The chest's slots.
    std::vector<ItemDataRuntime>& ListChestItem();
    // Number of slots.
    int MaxSlotAmount() const { return _maxSlotAmount; }
    // The chest's ID.
    const std::string& ChestID() const { return _chestID; }
    // Sets the chest's ID.
    void SetChestID(std::string id) { _chestID = std::move(id); }

    // True when some slot holds an item with the ID.
    bool HasItem(const std::string& itemID);
    // True when some slot holds the item's ID.
    bool HasItem(const Item& item);
    // count = slots holding the ID; true when above 0.
    bool HasItem(const std::string& itemID, int& count);
    // count = slots holding the item's ID; true when above 0.
    bool HasItem(const Item& item, int& count);
    // Number of slots holding the item's ID.
    int GetItemStock(const Item& item);

    // Puts the item into up to amount empty slots; leftover = copies not placed; true when all were.
    bool AddItem(const Item& item, int& leftover, const std::string& properties = {}, ItemChangeSource source = ItemChangeSource::System,
                 int amount = 1, bool notify = false);
    // As above with the object's property text.
    bool AddItem(const Item& item, engine::GameObject* object, int& leftover, ItemChangeSource source = ItemChangeSource::System,
                 int amount = 1, bool notify = false);
    // Puts amount copies of the item registered under the ID into empty slots; false for an unknown ID
    // or when not all fit.
    bool AddItemByID(const std::string& itemID, int amount);
    // Writes the item and text into the slot whatever it held and raises the added event.
    void AddItemToSlot(const Item& item, int slot, const std::string& properties, ItemChangeSource source = ItemChangeSource::System,
                       int amount = 1);
    // As above with the object's property text.
    void AddItemToSlot(const Item& item, engine::GameObject* object, int slot, ItemChangeSource source = ItemChangeSource::System,
                       int amount = 1);
    // As above with the record's item and text.
    void AddItemToSlot(const ItemDataRuntime& record, int slot, ItemChangeSource source = ItemChangeSource::System);

    // Empties the slot and raises the destroyed event; false for an index outside the list.
    bool DestroyItem(int slot, ItemChangeSource source = ItemChangeSource::System, int amount = 1);
    // Removes up to amount copies, first slot first; true only when all were found.
    bool DestroyItem(const std::string& itemID, ItemChangeSource source = ItemChangeSource::System, int amount = 1);
    // As above with the item's ID.
    bool DestroyItem(const Item& item, ItemChangeSource source = ItemChangeSource::System, int amount = 1);
    // Empties every slot holding the item's ID; the number emptied.
    int DestroyItemTypeAll(const Item& item, ItemChangeSource source = ItemChangeSource::System);

    // Swaps the two slots; raises both moved events (source Chest) and onRuntimeItemMoved.
    void MoveItem(int fromSlot, int toSlot);
    // slot = the first empty slot; -1 and false when none.
    bool CheckAnyInventorySlotEmpty(int& slot);
    // True when fewer than amount slots are empty.
    bool CheckInventoryIsFull(const Item& item = nullptr, int amount = 1);
    // Sorts the slots from start up to end (-1: the end); raises nothing.
    void SortItem(ItemSortType sortType, bool descending = true, int start = 0, int end = -1);

    // The chest's ID and one record per filled slot whose item may be saved.
    ChestSaveData SaveChestItems();
    // Writes the saved records into their slots; records with an unknown item or outside the chest are dropped.
    void LoadChestItems(const ChestSaveData& saved);

    // Runs when the player uses the chest: opens it.
    void Execute() override;
    // Opens the inventory beside this chest.
    void OpenChest();

private:
    // The container's changes, raised as the chest's events.
    void OnSlotAdded(ItemContainer& container, int slot, ItemChangeSource source) override;
    void OnSlotDestroyed(ItemContainer& container, int slot, ItemChangeSource source) override;
    void OnSlotsSwapped(ItemContainer& from, int fromSlot, ItemContainer& to, int toSlot) override;
    // Swaps with the bag or the hand report the source Chest.
    ItemChangeSource SwapSource() const override { return ItemChangeSource::Chest; }
};

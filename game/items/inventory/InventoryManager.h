#pragma once
#include "engine/content/EventList.h"
#include "game/core/ItemDataRuntime.h"
#include "game/core/SingletonSceneSpecific.h"
#include "game/data/BuildItem.h"
#include "game/data/InventoryType.h"
#include "game/data/ItemDataWithPropertiesSaveData.h"
#include "game/interface/BagGrants.h"
#include "game/interface/HandInventory.h"
#include "game/interface/ItemChangeSource.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/items/inventory/ItemContainer.h"
#include "game/items/inventory/ItemContainerListener.h"
#include "game/items/inventory/ItemRuntimeComparer.h"
#include "game/items/inventory/ItemSortType.h"

#include <memory>
#include <string>
#include <vector>

// The player's hand hotbar and global bag: two item containers with their change events and their
// part of the saved record. Items never stack.
class InventoryManager : public SingletonSceneSpecific<InventoryManager>,
                         public HandInventory,
                         public BagGrants,
                         public SaveParticipant,
                         public ItemContainerListener {
public:
    using InventoryType = ::InventoryType;
    using ItemRuntimeComparer = ::ItemRuntimeComparer;
    using Item = std::shared_ptr<BuildSystem::BuildItem>;
    // The fewest bag slots a load sets.
    static constexpr int kMinGlobalBagItemAmount = 50;
    // The most slots a load or content sets.
    static constexpr int kMaxItemAmount = 1000;

    // Adds the type to the content registry.
    static void Register();
    // Brings a slot count read from content within floor to kMaxItemAmount, with an error naming its owner and field.
    static void BoundAuthoredAmount(int& amount, const std::string& owner, const char* field, int floor);

    // Hand slots.
    ItemContainer ListHandItem_{this};
    // Bag slots.
    ItemContainer ListGlobalBagItem{this};
    // Number of hand slots.
    int _maxHandItemAmount = 8;
    // Number of bag slots.
    int _maxGlobalBagItemAmount = 50;
    // A hand slot was filled, emptied, moved: (slot, source).
    engine::EventList<int, ItemChangeSource> onListHandItemAdded_, onListHandItemDestroyed_, onListHandItemMoved;
    // A bag slot was filled, emptied, moved: (slot, source).
    engine::EventList<int, ItemChangeSource> onListGlobalBagItemAdded, onListGlobalBagItemDestroyed, onListGlobalBagItemMoved;
    // A move: (from inventory, from slot, to inventory, to slot).
    engine::EventList<InventoryType, int, InventoryType, int> onRuntimeItemMoved_;
    // The number of bag slots changed.
    engine::EventList<> onListGlobalBagItemSlotAmountChanged;
    // The number of hand slots changed.
    engine::EventList<> onListHandItemSlotAmountChanged;

    // The slot list of the inventory; null for a value other than Hand or GlobalBag.
    std::vector<ItemDataRuntime>* GetListInventory(InventoryType inventory);
    // The container of the inventory; null for a value other than Hand or GlobalBag.
    ItemContainer* GetContainer(InventoryType inventory);
    // Number of hand slots.
    int MaxHandItemAmount() const { return _maxHandItemAmount; }
    // Number of bag slots.
    int MaxGlobalBagItemAmount() const { return _maxGlobalBagItemAmount; }
    // The slot record, or null for an index outside the list.
    ItemDataRuntime* GetItemRuntime(int slot, InventoryType inventory = InventoryType::GlobalBag);

    // True when some slot holds an item with the ID.
    bool HasItem(const std::string& itemID, InventoryType inventory = InventoryType::GlobalBag);
    // True when some slot holds the item's ID.
    bool HasItem(const Item& item, InventoryType inventory = InventoryType::GlobalBag);
    // count = slots holding the ID; true when above 0.
    bool HasItem(const std::string& itemID, int& count, InventoryType inventory = InventoryType::GlobalBag);
    // count = slots holding the item's ID; true when above 0.
    bool HasItem(const Item& item, int& count, InventoryType inventory = InventoryType::GlobalBag);
    // Number of slots holding the item's ID.
    int GetItemStock(const Item& item, InventoryType inventory = InventoryType::GlobalBag);
    // slot = the first empty slot at or after start; -1 and false when none.
    bool CheckAnyInventorySlotEmpty(int& slot, InventoryType inventory = InventoryType::GlobalBag, int start = 0);
    // True when the inventory has fewer than amount empty slots (any item fits any empty slot).
    bool CheckInventoryIsFull(InventoryType inventory = InventoryType::GlobalBag, const Item& item = nullptr, int amount = 1);
    // found = the bag, else the hand, when it has amount empty slots; else false with found = Hand.
    bool CheckAllInventoryAnyAvailable(InventoryType& found, const Item& item = nullptr, int amount = 1);

    // Puts the item with the text into up to amount empty slots; leftover = copies not placed; true when all were.
    bool AddItem(const Item& item, int& leftover, const std::string& properties = {}, InventoryType inventory = InventoryType::GlobalBag,
                 ItemChangeSource source = ItemChangeSource::System, int amount = 1, bool notify = false);
    // As above with the object's property text.
    bool AddItem(const Item& item, engine::GameObject* object, int& leftover, InventoryType inventory = InventoryType::GlobalBag,
                 ItemChangeSource source = ItemChangeSource::System, int amount = 1, bool notify = false);
    // Writes the item and text into the slot whatever it held and raises the added event (a null item empties it).
    void AddItemToSlot(const Item& item, int slot, const std::string& properties, InventoryType inventory = InventoryType::GlobalBag,
                       ItemChangeSource source = ItemChangeSource::System, int amount = 1);
    // As above with the object's property text.
    void AddItemToSlot(const Item& item, engine::GameObject* object, int slot, InventoryType inventory = InventoryType::GlobalBag,
                       ItemChangeSource source = ItemChangeSource::System, int amount = 1);
    // As above with the record's item and text.
    void AddItemToSlot(const ItemDataRuntime& record, int slot, InventoryType inventory = InventoryType::GlobalBag,
                       ItemChangeSource source = ItemChangeSource::System);

    // Empties the slot and raises the destroyed event; false for an index outside the list.
    bool DestroyItem(int slot, InventoryType inventory = InventoryType::GlobalBag, ItemChangeSource source = ItemChangeSource::System,
                     int amount = 1);
    // Removes up to amount copies, first slot first; true only when all were found.
    bool DestroyItem(const std::string& itemID, InventoryType inventory = InventoryType::GlobalBag,
                     ItemChangeSource source = ItemChangeSource::System, int amount = 1);
    // As above with the item's ID.
    bool DestroyItem(const Item& item, InventoryType inventory = InventoryType::GlobalBag,
                     ItemChangeSource source = ItemChangeSource::System, int amount = 1);
    // Empties every slot holding the item's ID; the number emptied.
    int DestroyItemTypeAll(const Item& item, InventoryType inventory = InventoryType::GlobalBag,
                           ItemChangeSource source = ItemChangeSource::System);

    // Swaps the two slots' contents, also across the inventories; raises both moved events and onRuntimeItemMoved.
    void MoveItem(int fromSlot, InventoryType fromInventory, int toSlot, InventoryType toInventory);
    // Adds amount to the maximum; appends empty slots for a positive amount; raises the slot-amount event.
    void AddSlotAmount(int amount, InventoryType inventory = InventoryType::GlobalBag);
    // Sorts the slots from start up to end (-1: the end) and renumbers them; raises nothing.
    void SortItem(InventoryType inventory, ItemSortType sortType, bool descending = true, int start = 0, int end = -1);

    // One record per filled slot whose item may be saved, in slot order.
    std::vector<ItemDataWithPropertiesSaveData> SaveListItem(InventoryType inventory);
    // The inventory's current slot count.
    int SaveListItemSlotAmount(InventoryType inventory);
    // Sets the maximum (the bag never below 50; both at most 1000).
    void LoadListItemSlotAmount(InventoryType inventory, int amount);
    // Once per inventory: rebuilds the list and writes the saved records into their slots.
    void LoadListItem(InventoryType inventory, const std::vector<ItemDataWithPropertiesSaveData>& records);

    // The hand as the held objects reach it.
    std::vector<ItemDataRuntime>& ListHandItem() override { return ListHandItem_.Slots(); }
    void AddItemToSlot(std::shared_ptr<BuildSystem::BuildItem> item, engine::GameObject* object, int slot,
                       ItemChangeSource source) override;
    bool DestroyItem(int slot, ItemChangeSource source) override;
    bool CheckInventoryIsFull(int amount) override;
    engine::EventList<int, ItemChangeSource>& onListHandItemAdded() override { return onListHandItemAdded_; }
    engine::EventList<int, ItemChangeSource>& onListHandItemDestroyed() override { return onListHandItemDestroyed_; }
    engine::EventList<InventoryType, int, InventoryType, int>& onRuntimeItemMoved() override { return onRuntimeItemMoved_; }

    // The bag as rewards reach it.
    bool CheckBagIsFull(int amount) override { return CheckInventoryIsFull(InventoryType::GlobalBag, nullptr, amount); }
    bool AddToBag(const Item& item, int amount, const std::string& properties, bool notify) override;

    // Takes the bag size, the hand and the bag from the store.
    void LoadFrom(const SavedModel& model) override;
    // Puts the bag size, the hand and the bag back into the store.
    void CollectInto(SavedModel& model) override;

protected:
    void OnSingletonInit() override;

private:
    // The hand's and the bag's changes, raised as their events.
    void OnSlotAdded(ItemContainer& container, int slot, ItemChangeSource source) override;
    void OnSlotDestroyed(ItemContainer& container, int slot, ItemChangeSource source) override;
    void OnSlotsSwapped(ItemContainer& from, int fromSlot, ItemContainer& to, int toSlot) override;
    // Swaps with a chest report the source Inventory.
    ItemChangeSource SwapSource() const override { return ItemChangeSource::Inventory; }

    bool IsInitialised(InventoryType inventory);
    ItemContainer* EnsureSlots(InventoryType inventory);
    int* MaxOf(InventoryType inventory);
    InventoryType TypeOf(const ItemContainer& container) const;
    void RaiseItemMoved(InventoryType inventory, int slot, ItemChangeSource source);

    bool handLoaded_ = false;
    bool bagLoaded_ = false;
    // Its registrations as the hand and the bag in use.
    Registration<HandInventory>::Handle handJoin_;
    Registration<BagGrants>::Handle bagJoin_;
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};

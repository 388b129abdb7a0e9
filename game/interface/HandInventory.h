#pragma once
#include "engine/content/EventList.h"
#include "game/data/InventoryType.h"
#include "game/interface/ItemChangeSource.h"
#include "game/interface/Registration.h"

#include <memory>
#include <vector>

namespace BuildSystem {
class BuildItem;
}
namespace engine {
class GameObject;
}
struct ItemDataRuntime;

// The hand hotbar's slots as the held objects reach them; the inventory implements it and registers
// while it lives.
class HandInventory : public Registration<HandInventory> {
public:
    virtual ~HandInventory() = default;
    // The hand's slots; slot i is hotbar slot i. Empty until the hand is built or loaded.
    virtual std::vector<ItemDataRuntime>& ListHandItem() = 0;
    // Writes the item and the object's property text into the hand slot and raises the hand's added event.
    virtual void AddItemToSlot(std::shared_ptr<BuildSystem::BuildItem> item, engine::GameObject* object, int slot,
                               ItemChangeSource source) = 0;
    // Empties the hand slot and raises the hand's destroyed event; false for a slot outside the list.
    virtual bool DestroyItem(int slot, ItemChangeSource source) = 0;
    // True when the hand has fewer than amount empty slots.
    virtual bool CheckInventoryIsFull(int amount) = 0;
    // Raised with (slot, source) when a hand slot is filled.
    virtual engine::EventList<int, ItemChangeSource>& onListHandItemAdded() = 0;
    // Raised with (slot, source) when a hand slot is emptied.
    virtual engine::EventList<int, ItemChangeSource>& onListHandItemDestroyed() = 0;
    // Raised with (from inventory, from slot, to inventory, to slot) after every move.
    virtual engine::EventList<InventoryType, int, InventoryType, int>& onRuntimeItemMoved() = 0;
};

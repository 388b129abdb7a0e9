#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace BuildSystem {
class BuildItem;
}

// One inventory or chest slot: its item (null when empty), its index and its property text.
struct ItemDataRuntime {
    // The item; null for an empty slot.
    std::shared_ptr<BuildSystem::BuildItem> ItemData;
    // The slot's index in its list.
    int ItemSlot = 0;
    // The item property text; empty for an empty slot.
    std::string ItemProperties;
    // A scene object carried along by copies and moves; never saved.
    engine::Ref<engine::GameObject> ItemGO;

    ItemDataRuntime() = default;
    ItemDataRuntime(std::shared_ptr<BuildSystem::BuildItem> item, int slot = 0, std::string properties = {},
                    engine::GameObject* object = nullptr)
        : ItemData(std::move(item)), ItemSlot(slot), ItemProperties(std::move(properties)), ItemGO(object)
    {
    }

    // Takes the item, property text and object of other; keeps its own slot index.
    void CopyFrom(const ItemDataRuntime& other)
    {
        ItemData = other.ItemData;
        ItemProperties = other.ItemProperties;
        ItemGO = other.ItemGO;
    }
    // True when the slot holds no item.
    bool IsEmpty() const { return !ItemData; }
};

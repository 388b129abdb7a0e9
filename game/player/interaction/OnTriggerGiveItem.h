#pragma once
#include "engine/content/EventList.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

#include <memory>
#include <string>
#include <vector>

namespace BuildSystem {
class BuildItem;
}
namespace engine {
class GameObject;
}

// An item-delivery gate: pressing its button hands over the held object when it is one of the wanted items.
class OnTriggerGiveItem : public TriggerEventBaseClass {
public:
    using Item = std::shared_ptr<BuildSystem::BuildItem>;

    // The items accepted.
    std::vector<Item> requiredItems;
    // When not empty, only a held object whose property text is listed here is accepted.
    std::vector<std::string> requiredItemProperties;
    // Raised with the item given.
    engine::EventList<Item> OnItemGiven;
    // Raised with the object given.
    engine::EventList<engine::GameObject*> OnObjectGiven;
    // Raised when the held object is not wanted.
    engine::EventList<> OnNotEnoughItems;
    // Notice shown when the held object is not wanted; empty shows none.
    std::string notTheRequiredItemStringID = "not-the-required-item";

    // Gives or refuses.
    void Execute() override { CheckAndGiveItem(); }
    // Hands over the held object and raises OnItemGiven and OnObjectGiven, or raises OnNotEnoughItems and shows the notice.
    void CheckAndGiveItem();
    // item and heldObject = what the hand holds; true when it is wanted.
    bool CheckItem(Item& item, engine::GameObject*& heldObject) const;
    // True when this item held as this object is wanted.
    bool Accepts(const Item& item, engine::GameObject* heldObject) const;

    // Registers the type and its fields.
    static void Register();
};

/*
 * Checks a held item against the required lists and reports the outcome through events.
 * CheckAndGiveItem asks CheckItem, which fills in the item and object and lets Accepts decide; a
 * match raises both given events, a mismatch raises OnNotEnoughItems.
 */
#include "game/player/OnTriggerGiveItem.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/core/BuildItem.h"
#include "game/interface/IItemProperties.h"
#include "game/interface/PlayerNotices.h"
#include "game/player/RequiredItem.h"

#include <algorithm>

bool OnTriggerGiveItem::Accepts(const Item& item, engine::GameObject* heldObject) const
{
    // An empty requiredItems list rejects every item, because the search then finds nothing.
    if (!item || std::find(requiredItems.begin(), requiredItems.end(), item) == requiredItems.end()) return false;
    if (requiredItemProperties.empty()) return true;
    // Once property texts are listed, an object without IItemProperties fails even if its item
    // matches. With the texts "a" and "b", an object reporting "b" passes and one reporting "ab"
    // fails, as whole strings are compared.
    IItemProperties* properties = heldObject ? heldObject->GetComponent<IItemProperties>() : nullptr;
    if (!properties) return false;
    const std::string text = properties->GetItemProperties();
    return std::find(requiredItemProperties.begin(), requiredItemProperties.end(), text) != requiredItemProperties.end();
}

bool OnTriggerGiveItem::CheckItem(Item& item, engine::GameObject*& heldObject) const
{
    // The held item comes from the hand hotbar, which this build does not have yet: nothing is held.
    item = nullptr;
    heldObject = nullptr;
    return Accepts(item, heldObject);
}

void OnTriggerGiveItem::CheckAndGiveItem()
{
    Item item;
    engine::GameObject* heldObject = nullptr;
    if (CheckItem(item, heldObject)) {
        OnItemGiven.Invoke(item);
        OnObjectGiven.Invoke(heldObject);
        // Taking the object out of the hand waits for the hand hotbar.
        return;
    }
    OnNotEnoughItems.Invoke();
    // The banner needs both registered notices and a non-empty string ID; the event above has
    // fired either way.
    if (PlayerNotices* notices = PlayerNotices::Registered(); notices && !notTheRequiredItemStringID.empty())
        notices->AddBanner(notTheRequiredItemStringID, {}, true, {}, 3.0f);
}

void OnTriggerGiveItem::Register()
{
    RequiredItem::Register();
    engine::TypeRegistry::Component<OnTriggerGiveItem>("OnTriggerGiveItem")
        .Base<TriggerEventBaseClass>()
        .Field("requiredItems", &OnTriggerGiveItem::requiredItems)
        .Field("requiredItemProperties", &OnTriggerGiveItem::requiredItemProperties)
        .Field("OnItemGiven", &OnTriggerGiveItem::OnItemGiven)
        .Field("OnObjectGiven", &OnTriggerGiveItem::OnObjectGiven)
        .Field("OnNotEnoughItems", &OnTriggerGiveItem::OnNotEnoughItems)
        .Field("notTheRequiredItemStringID", &OnTriggerGiveItem::notTheRequiredItemStringID)
        .Method("CheckAndGiveItem", &OnTriggerGiveItem::CheckAndGiveItem);
}

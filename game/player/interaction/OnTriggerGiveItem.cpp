/*
 * Checks the object in the player's hand against a list of wanted items and either takes it or
 * refuses it. CheckItem reads the hand, Accepts decides, and CheckAndGiveItem raises the events
 * and removes the object. The checks change nothing in the hand, so they can be used without
 * giving anything away.
 */
#include "game/player/interaction/OnTriggerGiveItem.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/data/BuildItem.h"
#include "game/interface/IItemProperties.h"
#include "game/interface/PlayerNotices.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/interaction/RequiredItem.h"

#include <algorithm>

bool OnTriggerGiveItem::Accepts(const Item& item, engine::GameObject* heldObject) const
{
    // Items are compared as shared pointers, so the held item must be the very same object as a
    // listed one, not an equal copy. An empty list accepts nothing.
    if (!item || std::find(requiredItems.begin(), requiredItems.end(), item) == requiredItems.end()) return false;
    if (requiredItemProperties.empty()) return true;
    IItemProperties* properties = heldObject ? heldObject->GetComponent<IItemProperties>() : nullptr;
    if (!properties) return false;
    const std::string text = properties->GetItemProperties();
    // The whole text must equal a listed entry; a partial match is refused, as is an object
    // without properties above.
    return std::find(requiredItemProperties.begin(), requiredItemProperties.end(), text) != requiredItemProperties.end();
}

// Both outputs are overwritten even on refusal, and become null when there is no player or no
// hand.
bool OnTriggerGiveItem::CheckItem(Item& item, engine::GameObject*& heldObject) const
{
    PickupPlaceScript* hand = PlayerScript::HasInstance() ? PlayerScript::Instance()->pickupScript.get() : nullptr;
    item = hand ? hand->GetCurrHeldItemData() : nullptr;
    heldObject = hand ? hand->GetCurrHeldItem() : nullptr;
    return Accepts(item, heldObject);
}

void OnTriggerGiveItem::CheckAndGiveItem()
{
    Item item;
    engine::GameObject* heldObject = nullptr;
    if (CheckItem(item, heldObject)) {
        // Both events come before the held object is destroyed, so that listeners of OnObjectGiven
        // receive an object that still exists.
        OnItemGiven.Invoke(item);
        OnObjectGiven.Invoke(heldObject);
        // The player and hand are looked up afresh, since the listeners may have changed them.
        if (PlayerScript::HasInstance())
            if (PickupPlaceScript* hand = PlayerScript::Instance()->pickupScript.get()) hand->DestroyCurrHeldItem();
        return;
    }
    // An empty hand ends up here too, because Accepts refuses a null item.
    OnNotEnoughItems.Invoke();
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

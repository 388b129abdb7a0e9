/*
 * Makes item entries, and the choice of where to remove them from, readable from scene data by
 * name.
 */
#include "game/quests/steps/ItemToAddRemove.h"

#include "engine/content/TypeRegistry.h"

void ItemToAddRemove::Register()
{
    // The numbers must stay equal to the enumerators of ItemRemoveSource; the enum is recorded
    // ahead of the record whose removeItemFrom uses it.
    engine::TypeRegistry::Enum<ItemRemoveSource>({{"All", 0}, {"Hotbar", 1}, {"Bag", 2}});
    engine::TypeRegistry::Record<ItemToAddRemove>("ItemToAddRemove")
        .Field("itemID", &ItemToAddRemove::itemID)
        .Field("amount", &ItemToAddRemove::amount)
        .Field("itemProperty", &ItemToAddRemove::itemProperty)
        .Field("showPopUpWhenAdd", &ItemToAddRemove::showPopUpWhenAdd)
        .Field("removeAllInstanceOfItems", &ItemToAddRemove::removeAllInstanceOfItems)
        .Field("removeItemFrom", &ItemToAddRemove::removeItemFrom);
}

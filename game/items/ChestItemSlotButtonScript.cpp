/*
 * Binds a slot button to the selected chest: the button's index picks the entry in that chest's
 * item list.
 */
#include "game/items/ChestItemSlotButtonScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/Chest.h"
#include "game/items/ChestSceneInstance.h"
#include "game/items/ItemSlotList.h"

void ChestItemSlotButtonScript::Register()
{
    auto type = engine::TypeRegistry::Component<ChestItemSlotButtonScript>("ChestItemSlotButtonScript");
    Describe(type);
}

ItemDataRuntime* ChestItemSlotButtonScript::RuntimeItemData() const
{
    // Looked up on each call, so the button follows a change of selection; without an instance or
    // a selected chest the result is null.
    Chest* chest = ChestSceneInstance::HasInstance() ? ChestSceneInstance::Instance()->CurrChessSelected() : nullptr;
    return chest ? ItemSlotList::At(chest->ListChestItem(), ItemSlotIndex()) : nullptr;
}

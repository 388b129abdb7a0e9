/*
 * Resolves the selected chest's container through ChestSceneInstance on each call and keeps no
 * pointer, so a slot button follows every change of selection and gets null once the chest closes.
 */
#include "game/items/inventory/ChestItemSlotButtonScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/inventory/Chest.h"
#include "game/items/inventory/ChestSceneInstance.h"
#include "game/items/inventory/ItemContainer.h"

void ChestItemSlotButtonScript::Register()
{
    auto type = engine::TypeRegistry::Component<ChestItemSlotButtonScript>("ChestItemSlotButtonScript");
    Describe(type);
}

ItemContainer* ChestItemSlotButtonScript::SlotContainer() const
{
    Chest* chest = ChestSceneInstance::HasInstance() ? ChestSceneInstance::Instance()->CurrChessSelected() : nullptr;
    return chest ? &chest->Container() : nullptr;
}

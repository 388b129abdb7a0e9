/*
 * Registers the bag's slot button with the fields its base class describes and none of its own.
 */
#include "game/items/inventory/BagItemSlotButtonScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void BagItemSlotButtonScript::Register()
{
    auto type = engine::TypeRegistry::Component<BagItemSlotButtonScript>("BagItemSlotButtonScript");
    Describe(type);
}

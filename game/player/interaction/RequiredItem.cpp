/*
 * Registers RequiredItem as a plain record, so scene data can fill its ID and count by field name.
 */
#include "game/player/interaction/RequiredItem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void RequiredItem::Register()
{
    engine::TypeRegistry::Record<RequiredItem>("RequiredItem")
        .Field("requiredItemID", &RequiredItem::requiredItemID)
        .Field("requiredItemAmount", &RequiredItem::requiredItemAmount);
}

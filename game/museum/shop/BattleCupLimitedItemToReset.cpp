/*
 * Registers the pairing of a battle cup's name ID with its limited item, each field under its own
 * string name.
 */
#include "game/museum/shop/BattleCupLimitedItemToReset.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "game/data/BuildItem.h"

void BattleCupLimitedItemToReset::Register()
{
    engine::TypeRegistry::Record<BattleCupLimitedItemToReset>("BattleCupLimitedItemToReset")
        .Field("cupNameID", &BattleCupLimitedItemToReset::cupNameID)
        .Field("item", &BattleCupLimitedItemToReset::item);
}

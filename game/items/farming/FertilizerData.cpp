/*
 * Registers the fertilizer record's item and value under their field names, so content can refer
 * to them.
 */
#include "game/items/farming/FertilizerData.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "game/data/BuildItem.h"

void FertilizerData::Register()
{
    engine::TypeRegistry::Record<FertilizerData>("FertilizerData")
        .Field("item", &FertilizerData::item)
        .Field("fertilizerValue", &FertilizerData::fertilizerValue);
}

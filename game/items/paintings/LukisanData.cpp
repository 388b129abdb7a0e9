/*
 * Registers the painting record, an ID and a texture path, for use in content.
 */
#include "game/items/paintings/LukisanData.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void LukisanData::Register()
{
    engine::TypeRegistry::Record<LukisanData>("LukisanData")
        .Field("lukisanID", &LukisanData::lukisanID)
        .Field("texture", &LukisanData::texture);
}

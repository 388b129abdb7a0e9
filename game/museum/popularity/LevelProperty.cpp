/*
 * Describes the level table's row to the content registry, so content can fill both of its
 * numbers.
 */
#include "game/museum/popularity/LevelProperty.h"

#include "engine/content/TypeRegistry.h"

void LevelProperty::Register()
{
    engine::TypeRegistry::Record<LevelProperty>("LevelProperty")
        .Field("level", &LevelProperty::level)
        .Field("requiredRatingThisLevel", &LevelProperty::requiredRatingThisLevel);
}

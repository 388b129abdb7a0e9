/*
 * Registers the recipe table as a content asset with one field, recipes.
 */
#include "game/data/SummonRecipeTable.h"

#include "engine/content/TypeRegistry.h"

void SummonRecipeTable::Register()
{
    engine::TypeRegistry::Asset<SummonRecipeTable>("SummonRecipeTable").Field("recipes", &SummonRecipeTable::recipes);
}

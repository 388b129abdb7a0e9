/*
 * Registers the interior skin asset, leaving its fields to the description in the base class.
 */
#include "game/museum/cases/DisplayCaseInteriorData.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void DisplayCaseInteriorData::Register()
{
    auto type = engine::TypeRegistry::Asset<DisplayCaseInteriorData>("DisplayCaseInteriorData");
    DisplayCaseSkinData::Describe(type);
}

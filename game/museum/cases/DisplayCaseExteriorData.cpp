/*
 * Registers the exterior skin asset, leaving its fields to the description in the base class.
 */
#include "game/museum/cases/DisplayCaseExteriorData.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void DisplayCaseExteriorData::Register()
{
    auto type = engine::TypeRegistry::Asset<DisplayCaseExteriorData>("DisplayCaseExteriorData");
    DisplayCaseSkinData::Describe(type);
}

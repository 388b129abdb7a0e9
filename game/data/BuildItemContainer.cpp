/*
 * Registers the list asset with its one field, so that content can fill the items.
 */
#include "game/data/BuildItemContainer.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

namespace BuildSystem {

void BuildItemContainer::Register()
{
    engine::TypeRegistry::Asset<BuildItemContainer>("BuildItemContainer").Field("items", &BuildItemContainer::items);
}

} // namespace BuildSystem

/*
 * Registers the component and exposes its private kind bits as _entityEnum.
 */
#include "game/core/utility/EntityEnumFlag.h"

#include "engine/content/TypeRegistry.h"

void EntityEnumFlag::Register()
{
    engine::TypeRegistry::Component<EntityEnumFlag>("EntityEnumFlag").Field("_entityEnum", &EntityEnumFlag::_entityEnum);
}

/*
 * Registers the component type under its name, without fields or methods.
 */
#include "game/museum/lootbox/LootboxConfig.h"

#include "engine/content/TypeRegistry.h"

void LootboxConfig::Register() { engine::TypeRegistry::Component<LootboxConfig>("LootboxConfig"); }

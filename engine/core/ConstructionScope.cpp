/*
 * Brackets a World construction phase: the constructor begins it and the destructor ends it.
 */
#include "engine/core/ConstructionScope.h"

#include "engine/core/detail/World.h"

namespace engine {

ConstructionScope::ConstructionScope(Scene* target) { World::Get().BeginConstruction(target); }

ConstructionScope::~ConstructionScope() { World::Get().EndConstruction(); }

} // namespace engine

/*
 * Registers a component that has no fields of its own.
 */
#include "engine/render/Outline.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void Outline::Register() { TypeRegistry::Component<Outline>("Outline"); }

} // namespace engine

/*
 * Registers the 2D collider type and its trigger flag as content.
 */
#include "engine/physics/Collider2D.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void Collider2D::Register() { TypeRegistry::Component<Collider2D>("Collider2D").Field("isTrigger", &Collider2D::isTrigger); }

} // namespace engine

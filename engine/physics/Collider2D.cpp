#include "engine/physics/Collider2D.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

const bool Collider2D::registered_ =
    TypeRegistry::Component<Collider2D>("Collider2D").Field("isTrigger", &Collider2D::isTrigger);

} // namespace engine

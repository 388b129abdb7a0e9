/*
 * Registers a component without fields under the name Box_Gizmo.
 */
#include "game/core/utility/Box_Gizmo.h"

#include "engine/content/TypeRegistry.h"

void Box_Gizmo::Register() { engine::TypeRegistry::Component<Box_Gizmo>("Box_Gizmo"); }

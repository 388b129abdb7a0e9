/*
 * Registers the marker component and the names of its kinds, whose numbers must stay equal to the
 * GizmoKind values.
 */
#include "game/core/utility/Sphere_Gizmo.h"

#include "engine/content/TypeRegistry.h"

void Sphere_Gizmo::Register()
{
    engine::TypeRegistry::Enum<GizmoKind>(
        {{"Obstacle", 0}, {"NPC", 1}, {"Pedestrian", 2}, {"Quest", 3}, {"ItemSpawn", 4}, {"Custom", 5}, {"Teleport", 6}, {"Enemy", 7}});
    engine::TypeRegistry::Component<Sphere_Gizmo>("Sphere_Gizmo");
}

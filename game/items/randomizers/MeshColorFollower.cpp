/*
 * Copies a colour from a randomizer to this component's renderer in two steps: a delayed call,
 * then the copy.
 */
#include "game/items/randomizers/MeshColorFollower.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/items/paint/PropertyBlockPainter.h"
#include "game/items/randomizers/MeshColorRandomizer.h"

void MeshColorFollower::Register()
{
    engine::TypeRegistry::Component<MeshColorFollower>("MeshColorFollower")
        .Field("colorRandomizers", &MeshColorFollower::colorRandomizers)
        .Field("mesh", &MeshColorFollower::mesh)
        .Field("skinnedMesh", &MeshColorFollower::skinnedMesh)
        .Field("materialIndex", &MeshColorFollower::materialIndex)
        .Method("SetFollowColor", &MeshColorFollower::SetFollowColor);
}

void MeshColorFollower::SetFollowColor()
{
    // The wait lets randomizers that start in the same frame choose their colour first; copying at
    // once could take the white default. The lambda holds a Ref and tests it, since this component
    // may be destroyed within the 0.05 s.
    engine::Tween::DelayedCall(gameObject(), 0.05f, [self = engine::Ref<MeshColorFollower>(this)] {
        if (self) self->Follow();
    });
}

void MeshColorFollower::Follow()
{
    engine::MeshRenderer* target = PropertyBlockPainter::Choose(mesh.get(), skinnedMesh.get());
    if (!target) return;
    // List order is priority: inactive or missing entries are passed over, and with no active one
    // the slots keep their colour.
    for (const auto& randomizer : colorRandomizers)
        if (randomizer && randomizer->gameObject()->activeInHierarchy()) {
            PropertyBlockPainter::SetColor(*target, materialIndex, randomizer->ColorToApply());
            return;
        }
}

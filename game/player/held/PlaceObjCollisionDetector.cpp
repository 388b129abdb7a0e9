/*
 * Counts the solid colliders inside the placement ghost and turns that count into two results: the
 * colliding flag on the placer and one material on the renderers below the object. The trigger
 * callbacks keep the count, and Show passes on each change. OnStart has to run first, since it
 * gathers the renderers that Show recolours.
 */
#include "game/player/held/PlaceObjCollisionDetector.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/interface/PlacementGhost.h"

void PlaceObjCollisionDetector::OnStart()
{
    renderers.clear();
    for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) renderers.emplace_back(r);
    if (!objPlacer) objPlacer = gameObject()->GetComponentInParent<PlacementGhost>();
}

void PlaceObjCollisionDetector::OnTriggerEnter(engine::Collider* other)
{
    // Another trigger (an interaction or save zone) is no obstacle.
    if (other && other->isTrigger()) return;
    ++overlaps_;
    Show(true);
}

void PlaceObjCollisionDetector::OnTriggerExit(engine::Collider* other)
{
    // The same filter as on entry; without it a leaving trigger would lower a count it never
    // raised.
    if (other && other->isTrigger()) return;
    // Free only once the last collider inside has left.
    if (overlaps_ > 0) --overlaps_;
    if (overlaps_ == 0) Show(false);
}

void PlaceObjCollisionDetector::Show(bool colliding)
{
    if (objPlacer) objPlacer->SetGhostColliding(colliding);
    const auto& material = colliding ? unplaceableMat : placeableMat;
    // Every material slot is overwritten; a renderer destroyed since the start is skipped.
    for (auto& r : renderers)
        if (r)
            for (auto& slot : r->materials) slot = material;
}

void PlaceObjCollisionDetector::Register()
{
    engine::TypeRegistry::Component<PlaceObjCollisionDetector>("PlaceObjCollisionDetector")
        .Field("placeableMat", &PlaceObjCollisionDetector::placeableMat)
        .Field("unplaceableMat", &PlaceObjCollisionDetector::unplaceableMat);
}

/*
 * Tracks the pickable bodies inside a trigger zone and makes them non-kinematic when the zone is
 * disabled. Enter and exit callbacks maintain rbList, and OnDisable hands it to ReleaseAll, which
 * empties it.
 */
#include "game/player/held/RigidbodyKinematicerScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PickupPlaceScript.h"

#include <algorithm>

void RigidbodyKinematicerScript::OnTriggerEnter(engine::Collider* other)
{
    if (other->gameObject()->layer() != PickupPlaceScript::kPickableLayer) return;
    engine::Rigidbody* body = other->attachedRigidbody();
    if (!body) return;
    // A body with several colliders enters once for each, so it is added only if not yet listed.
    if (std::none_of(rbList.begin(), rbList.end(), [body](const auto& r) { return r.get() == body; })) rbList.emplace_back(body);
}

void RigidbodyKinematicerScript::OnTriggerExit(engine::Collider* other)
{
    const int layer = other->gameObject()->layer();
    // A pickable moves from layer 12 to layer 6 when taken in the hand. Both are accepted here, or
    // a carried object would stay listed after leaving.
    if (layer != PickupPlaceScript::kPickableLayer && layer != PickupPlaceScript::kHeldLayer) return;
    engine::Rigidbody* body = other->attachedRigidbody();
    // Entries whose body was destroyed are dropped along the way.
    std::erase_if(rbList, [body](const auto& r) { return !r || r.get() == body; });
}

// Switching off runs before destruction too.
void RigidbodyKinematicerScript::OnDisable() { ReleaseAll(); }

void RigidbodyKinematicerScript::ReleaseAll()
{
    // An object taken into the hand inside the zone never left it; the hand keeps it kinematic.
    for (auto& body : rbList)
        if (body && body->gameObject()->GetComponent<PickablesScript>() && body->gameObject()->layer() != PickupPlaceScript::kHeldLayer)
            body->SetIsKinematic(false);
    rbList.clear();
}

void RigidbodyKinematicerScript::Register() { engine::TypeRegistry::Component<RigidbodyKinematicerScript>("RigidbodyKinematicerScript"); }

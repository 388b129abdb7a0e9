/*
 * Turns what happens to a carried object into content events and museum rating signals, and runs
 * the timed destruction after a throw. Picking up and placing each raise their own event and then
 * report the copy as removed or placed; the rating signal goes out only for items that add rating.
 * Pick-ups and timed throws share one counter, which tells a delayed destruction whether it is
 * still wanted.
 */
#include "game/player/held/PickablesScript.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/data/BuildItem.h"
#include "game/interface/GameSignals.h"
#include "game/player/held/PickupPlaceScript.h"

void PickablesScript::SetPickable(bool pickable) { gameObject()->SetLayer(pickable ? PickupPlaceScript::kPickableLayer : 0); }

void PickablesScript::OnItemPickedUp()
{
    // Outdates the count held by any pending DestroyAfterThrow, so an object caught in time
    // survives.
    ++handovers_;
    onItemPickedUp.Invoke();
    ReportRemoved();
}

void PickablesScript::Placed()
{
    OnPlaced.Invoke();
    ReportPlaced();
}

void PickablesScript::ReportPlaced()
{
    if (AddsRating())
        GameSignals::ratingDecorationPlaced.Raise(itemToPlace->itemID, gameObject()->instanceId(), itemToPlace->ratingIncrease);
}

void PickablesScript::ReportRemoved()
{
    OnRemoved.Invoke();
    if (AddsRating()) GameSignals::ratingDecorationRemoved.Raise(itemToPlace->itemID, gameObject()->instanceId());
}

// The null test comes first, so callers that get true may read itemToPlace without testing it
// again. An increase of zero or less counts as none.
bool PickablesScript::AddsRating() const { return itemToPlace && itemToPlace->ratingIncrease > 0.0f; }

void PickablesScript::Thrown()
{
    OnThrown.Invoke();
    if (destroyOnThrowDelay == -1.0f) return;
    // The count is raised and captured when the timer starts. If a throw makes it 4 and a pick-up
    // then makes it 5, the delayed call compares 4 with 5 and does nothing.
    engine::Tween::DelayedCall(gameObject(), destroyOnThrowDelay, [this, thrown = ++handovers_] { DestroyAfterThrow(thrown); });
}

void PickablesScript::DestroyAfterThrow(int handover)
{
    if (handover != handovers_) return;
    // The effect reads the object's position and the listeners may still need the object, so both
    // come before Destroy.
    SpawnDestroyParticle(false);
    onThrowDestroy.Invoke();
    engine::Object::Destroy(gameObject());
}

void PickablesScript::SpawnDestroyParticle(bool atFloor)
{
    if (!trashedEffect) return;
    engine::GameObject* effect = trashedEffect->Instantiate();
    if (!effect) return;
    const glm::vec3 at = transform()->position();
    // The floor is a fixed height, not a measured one: an object at (2, 1.5, 3) gives an effect at
    // (2, 0.1, 3).
    effect->transform()->SetPosition({at.x, atFloor ? 0.1f : at.y, at.z});
}

void PickablesScript::SetListLayers()
{
    ObjLayers.clear();
    // Depth first, the object itself first.
    for (engine::Transform* t : gameObject()->GetComponentsInChildren<engine::Transform>(true))
        ObjLayers.push_back(t->gameObject()->layer());
}

void PickablesScript::Register()
{
    engine::TypeRegistry::Component<PickablesScript>("PickablesScript")
        .Field("itemToPlace", &PickablesScript::itemToPlace)
        .Field("positionOnCam", &PickablesScript::positionOnCam)
        .Field("rotationOnCam", &PickablesScript::rotationOnCam)
        .Field("trashedEffect", &PickablesScript::trashedEffect)
        .Field("isNotDestroyable", &PickablesScript::isNotDestroyable)
        .Field("onItemPickedUp", &PickablesScript::onItemPickedUp)
        .Field("OnPlaced", &PickablesScript::OnPlaced)
        .Field("OnThrown", &PickablesScript::OnThrown)
        .Field("OnLoadedAsPlacedItem", &PickablesScript::OnLoadedAsPlacedItem)
        .Field("OnLoadedAsHandItem", &PickablesScript::OnLoadedAsHandItem)
        .Field("OnRemoved", &PickablesScript::OnRemoved)
        .Field("destroyOnThrowDelay", &PickablesScript::destroyOnThrowDelay)
        .Field("onThrowDestroy", &PickablesScript::onThrowDestroy)
        .Field("IsPartOfSet", &PickablesScript::IsPartOfSet)
        .Method("SetPickable", &PickablesScript::SetPickable)
        .Method("Thrown", &PickablesScript::Thrown);
}

/*
 * Filters what enters the basket's trigger down to the fish now in flight, remembers it and
 * reports the landing to the fishing system.
 */
#include "game/minigames/fishing/FishBasket.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/minigames/fishing/FishingSystem.h"

void FishBasket::Register()
{
    engine::TypeRegistry::Component<FishBasket>("FishBasket").Field("lastEnteredObject", &FishBasket::lastEnteredObject);
}

void FishBasket::OnTriggerEnter(engine::Collider* other)
{
    if (!other || other->gameObject()->tag() != "GeneralPickables") return;
    engine::GameObject* object = other->gameObject();
    // An object with several colliders, or one that bounces back in, is reported once; it counts
    // again only after another fish was accepted.
    if (lastEnteredObject.get() == object) return;
    // Only the fish of a running flight lands; any other pickable is just dropped in.
    if (!FishingSystem::HasInstance() || !FishingSystem::Instance()->IsFlyingFish(object)) return;
    lastEnteredObject = object;
    FishingSystem::Instance()->FishInsideBasket();
}

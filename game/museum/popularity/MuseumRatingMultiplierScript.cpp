#include "game/museum/popularity/MuseumRatingMultiplierScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/data/BuildItem.h"
#include "game/museum/popularity/MuseumPopularityManager.h"
#include "game/player/held/PickablesScript.h"

#include <string>

namespace {

// The item ID of the decoration's placeable; empty without one.
std::string PlaceableItemID(engine::GameObject* object)
{
    const auto* pickable = object->GetComponent<PickablesScript>();
    return pickable && pickable->itemToPlace ? pickable->itemToPlace->itemID : std::string();
}

} // namespace

void MuseumRatingMultiplierScript::ApplyMultiplier(bool silent)
{
    const std::string itemID = PlaceableItemID(gameObject());
    if (itemID.empty() || !MuseumPopularityManager::HasInstance()) return;
    MuseumPopularityManager::Instance()->AddRatingMultiplierItem(itemID, gameObject()->instanceId(), ratingMultiplierPercentage / 100.0f,
                                                                 silent);
}

void MuseumRatingMultiplierScript::RemoveMultiplier()
{
    const std::string itemID = PlaceableItemID(gameObject());
    if (itemID.empty() || !MuseumPopularityManager::HasInstance()) return;
    MuseumPopularityManager::Instance()->RemoveRatingMultiplierItem(itemID, gameObject()->instanceId());
}

void MuseumRatingMultiplierScript::Register()
{
    engine::TypeRegistry::Component<MuseumRatingMultiplierScript>("MuseumRatingMultiplierScript")
        .Field("ratingMultiplierPercentage", &MuseumRatingMultiplierScript::ratingMultiplierPercentage)
        .Method("ApplyMultiplier", &MuseumRatingMultiplierScript::ApplyMultiplier)
        .Method("RemoveMultiplier", &MuseumRatingMultiplierScript::RemoveMultiplier);
}

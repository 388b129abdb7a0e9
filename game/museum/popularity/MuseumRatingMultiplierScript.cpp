/*
 * Passes a decoration's placing and removal on to MuseumPopularityManager through
 * DecorationCopies::Tell, which supplies the item ID and instance id and does nothing without a
 * placeable or a manager.
 */
#include "game/museum/popularity/MuseumRatingMultiplierScript.h"

#include "engine/content/TypeRegistry.h"
#include "game/museum/popularity/DecorationCopies.h"
#include "game/museum/popularity/MuseumPopularityManager.h"

void MuseumRatingMultiplierScript::ApplyMultiplier(bool silent)
{
    // The manager adds fractions to 1, so 10 per cent is sent as 0.1.
    DecorationCopies::Tell(gameObject(), &MuseumPopularityManager::AddRatingMultiplierItem, ratingMultiplierPercentage / 100.0f, silent);
}

void MuseumRatingMultiplierScript::RemoveMultiplier()
{
    // No value is needed, as the manager finds the entry by item ID.
    DecorationCopies::Tell(gameObject(), &MuseumPopularityManager::RemoveRatingMultiplierItem);
}

void MuseumRatingMultiplierScript::Register()
{
    engine::TypeRegistry::Component<MuseumRatingMultiplierScript>("MuseumRatingMultiplierScript")
        .Field("ratingMultiplierPercentage", &MuseumRatingMultiplierScript::ratingMultiplierPercentage)
        .Method("ApplyMultiplier", &MuseumRatingMultiplierScript::ApplyMultiplier)
        .Method("RemoveMultiplier", &MuseumRatingMultiplierScript::RemoveMultiplier);
}

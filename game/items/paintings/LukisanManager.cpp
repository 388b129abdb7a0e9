/*
 * Holds the painting pictures and serves them in two ways: lookup by ID in the full list, and a
 * random draw of an ID from the normal or legendary set.
 */
#include "game/items/paintings/LukisanManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"

#include <algorithm>

void LukisanManager::Register()
{
    auto type = engine::TypeRegistry::Component<LukisanManager>("LukisanManager");
    SingletonSceneSpecific<LukisanManager>::Describe(type);
    type.Field("_lukisanAll", &LukisanManager::_lukisanAll)
        .Field("lukisanColors", &LukisanManager::lukisanColors)
        .Field("legendaryLukisan", &LukisanManager::legendaryLukisan);
}

const LukisanData* LukisanManager::GetPaint(const std::string& lukisanID) const
{
    auto found =
        std::find_if(_lukisanAll.begin(), _lukisanAll.end(), [&](const LukisanData& entry) { return entry.lukisanID == lukisanID; });
    // Points into _lukisanAll, so it is valid until that list changes.
    return found != _lukisanAll.end() ? &*found : nullptr;
}

std::string LukisanManager::Draw(const std::vector<LukisanData>& set)
{
    // An empty set has no index to draw, so the caller gets an empty ID.
    if (set.empty()) return {};
    // The upper bound must be exclusive: four pictures give Range(0, 4) and indexes 0 to 3.
    return set[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(set.size())))].lukisanID;
}

std::string LukisanManager::GetRandomLukisan() const { return Draw(lukisanColors); }

std::string LukisanManager::GetRandomLegendaryLukisan() const { return Draw(legendaryLukisan); }

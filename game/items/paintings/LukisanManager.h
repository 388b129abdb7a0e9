#pragma once
#include "game/core/SingletonSceneSpecific.h"
#include "game/items/paintings/LukisanData.h"

#include <string>
#include <vector>

// The painting pictures: every picture for lookup, the normal set and the legendary set.
class LukisanManager : public SingletonSceneSpecific<LukisanManager> {
public:
    // Every picture.
    std::vector<LukisanData> _lukisanAll;
    // The normal set.
    std::vector<LukisanData> lukisanColors;
    // The legendary set.
    std::vector<LukisanData> legendaryLukisan;

    // The first picture with the ID, or null.
    const LukisanData* GetPaint(const std::string& lukisanID) const;
    // The ID of a picture of the normal set drawn uniformly; empty when the set is empty.
    std::string GetRandomLukisan() const;
    // The ID of a picture of the legendary set drawn uniformly; empty when the set is empty.
    std::string GetRandomLegendaryLukisan() const;

    // Adds the type to the content registry.
    static void Register();

private:
    static std::string Draw(const std::vector<LukisanData>& set);
};

#pragma once
#include "engine/core/Behaviour.h"

// On a placeable decoration: registers its rating multiplier with the museum's popularity while it is placed.
class MuseumRatingMultiplierScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The multiplier in per cent.
    float ratingMultiplierPercentage = 0.0f;

    // Runs when the decoration is placed or restored as placed (bound in content): registers this copy.
    void ApplyMultiplier(bool silent);
    // Runs when the decoration is picked up (bound in content): unregisters this copy.
    void RemoveMultiplier();
};

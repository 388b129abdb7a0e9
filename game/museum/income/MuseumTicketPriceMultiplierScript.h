#pragma once
#include "engine/core/Behaviour.h"

// On a placeable decoration: registers its ticket-price multiplier with the museum's passive income while it is placed.
class MuseumTicketPriceMultiplierScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The multiplier in per cent.
    float ticketPriceMultiplierPercentage = 0.0f;

    // Runs when the decoration is placed or restored as placed (bound in content): registers this copy.
    void ApplyMultiplier(bool silent);
    // Runs when the decoration leaves its place (bound in content): unregisters this copy.
    void RemoveMultiplier();
};

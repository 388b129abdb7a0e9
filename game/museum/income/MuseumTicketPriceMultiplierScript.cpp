/*
 * Passes one decoration's ticket bonus to the passive income manager and withdraws it again,
 * converting per cent to a fraction on the way.
 */
#include "game/museum/income/MuseumTicketPriceMultiplierScript.h"

#include "engine/content/TypeRegistry.h"
#include "game/museum/income/MuseumPassiveIncomeManager.h"
#include "game/museum/popularity/DecorationCopies.h"

void MuseumTicketPriceMultiplierScript::ApplyMultiplier(bool silent)
{
    // Tell is given only the last two arguments and supplies the item and instance IDs itself. 25
    // per cent is passed as 0.25, which raises the manager's multiplier from 1 to 1.25.
    DecorationCopies::Tell(gameObject(), &MuseumPassiveIncomeManager::AddTicketMultiplierItem, ticketPriceMultiplierPercentage / 100.0f,
                           silent);
}

void MuseumTicketPriceMultiplierScript::RemoveMultiplier()
{
    DecorationCopies::Tell(gameObject(), &MuseumPassiveIncomeManager::RemoveTicketMultiplierItem);
}

void MuseumTicketPriceMultiplierScript::Register()
{
    engine::TypeRegistry::Component<MuseumTicketPriceMultiplierScript>("MuseumTicketPriceMultiplierScript")
        .Field("ticketPriceMultiplierPercentage", &MuseumTicketPriceMultiplierScript::ticketPriceMultiplierPercentage)
        .Method("ApplyMultiplier", &MuseumTicketPriceMultiplierScript::ApplyMultiplier)
        .Method("RemoveMultiplier", &MuseumTicketPriceMultiplierScript::RemoveMultiplier);
}

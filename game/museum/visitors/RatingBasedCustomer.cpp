/*
 * Registers the visitor group as a record, binding its popularity level and template list to the
 * names the content registry uses.
 */
#include "game/museum/visitors/RatingBasedCustomer.h"

#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void RatingBasedCustomer::Register()
{
    engine::TypeRegistry::Record<RatingBasedCustomer>("RatingBasedCustomer")
        .Field("requiredPopularityLevel", &RatingBasedCustomer::requiredPopularityLevel)
        .Field("spawnableCustomers", &RatingBasedCustomer::spawnableCustomers);
}

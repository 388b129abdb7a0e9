/*
 * Walks two lists filled in the scene, switching every object of the first on and then every
 * object of the second off.
 */
#include "game/core/utility/MobilePCObjectActivator.h"

#include "engine/content/TypeRegistry.h"

void MobilePCObjectActivator::OnStart()
{
    for (const auto& object : activeOnMobile)
        if (object) object->SetActive(true);
    // Runs second, so an object in both lists ends up inactive.
    for (const auto& object : activeOnPC)
        if (object) object->SetActive(false);
}

void MobilePCObjectActivator::Register()
{
    engine::TypeRegistry::Component<MobilePCObjectActivator>("MobilePCObjectActivator")
        .Field("activeOnMobile", &MobilePCObjectActivator::activeOnMobile)
        .Field("activeOnPC", &MobilePCObjectActivator::activeOnPC);
}

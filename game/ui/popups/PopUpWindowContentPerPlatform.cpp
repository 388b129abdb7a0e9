/*
 * Makes the window kinds and the per-platform page lists known to the content registry.
 */
#include "game/ui/popups/PopUpWindowContentPerPlatform.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void PopUpWindowContentPerPlatform::Register()
{
    // These numbers repeat PopUpWindowType by hand, so a kind added there needs an entry here as
    // well.
    engine::TypeRegistry::Enum<PopUpWindowType>({{"Notice", 0}, {"Alert", 1}, {"Success", 2}, {"Tutorial", 3}});
    engine::TypeRegistry::Record<PopUpWindowContentPerPlatform>("PopUpWindowContentPerPlatform")
        .Field("allPagesNeedToBeSeenToClose", &PopUpWindowContentPerPlatform::allPagesNeedToBeSeenToClose)
        .Field("pcPopUpContent", &PopUpWindowContentPerPlatform::pcPopUpContent)
        .Field("mobilePopUpContent", &PopUpWindowContentPerPlatform::mobilePopUpContent);
}

/*
 * Describes a popup page and its layouts to the content registry by name.
 */
#include "game/ui/popups/PopUpWindowContent.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void PopUpWindowContent::Register()
{
    // The numbers repeat PopUpPageType and must stay in step with it, since the page script uses
    // them as panel indices.
    engine::TypeRegistry::Enum<PopUpPageType>({{"TextOnly", 0}, {"ImageOnly", 1}, {"TextandImage", 2}});
    engine::TypeRegistry::Record<PopUpWindowContent>("PopUpWindowContent")
        .Field("pageType", &PopUpWindowContent::pageType)
        .Field("contentStringID", &PopUpWindowContent::contentStringID)
        .Field("contentSubText", &PopUpWindowContent::contentSubText)
        .Field("image", &PopUpWindowContent::image);
}

/*
 * Registers the tab component with its button and page label references under the names content
 * uses for them.
 */
#include "game/items/inventory/InventoryTab.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Label.h"
#include "game/ui/widgets/ButtonWithSound.h"

void InventoryTab::Register()
{
    engine::TypeRegistry::Component<InventoryTab>("InventoryTab")
        .Field("_button", &InventoryTab::_button)
        .Field("_textTMP", &InventoryTab::_textTMP);
}

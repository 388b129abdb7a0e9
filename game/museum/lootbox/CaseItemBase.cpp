/*
 * Fills one lootbox card's images and labels from the values it is handed.
 */
#include "game/museum/lootbox/CaseItemBase.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

namespace Brimlode::Spinvault {

void CaseItemBase::Register()
{
    engine::TypeRegistry::Component<CaseItemBase>("CaseItemBase")
        .Field("itemIcon", &CaseItemBase::itemIcon)
        .Field("itemRarity", &CaseItemBase::itemRarity)
        .Field("rarityText", &CaseItemBase::rarityText)
        .Field("itemNameText", &CaseItemBase::itemNameText);
}

void CaseItemBase::Setup(const engine::Sprite& icon, const engine::Sprite& rarity, const std::string& rarityTextID,
                         const std::string& nameID)
{
    // Each part is optional: a card without, say, a rarity label still gets the rest. The labels
    // receive string IDs, not finished text, so the name and rarity must be passed as IDs.
    if (itemIcon) itemIcon->SetSprite(icon);
    if (itemRarity) itemRarity->SetSprite(rarity);
    if (rarityText) rarityText->SetStringIDText(rarityTextID);
    if (itemNameText) itemNameText->SetStringIDText(nameID);
}

} // namespace Brimlode::Spinvault

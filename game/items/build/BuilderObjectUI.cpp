/*
 * Fills one build menu button with an item's name and picture and wires its click. SetUp comes
 * first and leaves the border unselected; later border changes come through Select, which the menu
 * calls as its selection moves.
 */
#include "game/items/build/BuilderObjectUI.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/BuildItem.h"
#include "game/items/build/BuilderUI.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

namespace BuildSystem {

void BuilderObjectUI::Register()
{
    engine::TypeRegistry::Component<BuilderObjectUI>("BuildSystem::BuilderObjectUI")
        .Field("selectColor", &BuilderObjectUI::selectColor)
        .Field("notSelectColor", &BuilderObjectUI::notSelectColor)
        .Field("itemName", &BuilderObjectUI::itemName)
        .Field("itemImage", &BuilderObjectUI::itemImage)
        .Field("borderImg", &BuilderObjectUI::borderImg);
}

void BuilderObjectUI::SetUp(const BuildItem& item)
{
    // The player reads the item's name in the language in use; a localised label follows language changes.
    if (auto* localised = itemName ? itemName->GetComponent<LocalisedTextLabel>() : nullptr) localised->SetStringID(item.ItemNameID());
    else if (itemName) itemName->SetText(LanguageLibraryManager::GetText(item.ItemNameID()));
    if (itemImage) itemImage->SetSprite(item.ItemSprite());
    Select(false);
}

void BuilderObjectUI::Select(bool selected)
{
    // Only the colour changes, and the default unselected colour has alpha 0, which hides the
    // border without switching the image off.
    if (borderImg) borderImg->SetColor(selected ? selectColor : notSelectColor);
}

void BuilderObjectUI::AddButtonListner(ItemButtonHandler handler, int index)
{
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    // The handler runs before the selection, so the item is used before a collapse that the
    // selection may cause. The menu is looked up at each click, and without one the item is still
    // used but no border changes.
    button->onClick.AddListener(this, [this, handler = std::move(handler), index] {
        if (handler) handler(index);
        if (auto* menu = gameObject()->GetComponentInParent<BuilderUI>()) menu->SetSelectedItem(this, true);
        else engine::Log::Warning("Missing Builder UI to deselect old button");
    });
}

} // namespace BuildSystem

/*
 * Fills and toggles the parts of one interaction button: selection mark, price and popularity. The
 * Show methods write the content first and then make their panel visible through the matching Set
 * method. Each part is tested before use, so a button laid out without some of them still works.
 * Since buttons are pooled, a panel stays as its last user left it until someone sets it again.
 */
#include "game/player/interaction/InteractionButtonScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

void InteractionButtonScript::SetSelected(bool selected)
{
    if (selectedIndicator) selectedIndicator->SetActive(selected);
    // Each change of selection, on or off, also hides the keyboard hint.
    SetKeyboardIndicator(false);
}

void InteractionButtonScript::SetKeyboardIndicator(bool)
{
    if (controlKeyboardIndicator) controlKeyboardIndicator->SetActive(false);
}

void InteractionButtonScript::SetPricePanel(bool visible)
{
    if (pricePanel) pricePanel->SetActive(visible);
}

// The icon is narrowed to two kinds, but the amount is formatted with the original type.
void InteractionButtonScript::ShowPrice(CurrencyType type, float amount)
{
    // Any non-zero kind shows the Crystal sprite.
    const CurrencyType iconType = type == CurrencyType::Lp ? CurrencyType::Lp : CurrencyType::Crystal;
    // Without a GameManager the icon and text keep their earlier content, yet the panel is still
    // shown.
    if (GameManager::HasInstance()) {
        GameManager* game = GameManager::Instance();
        if (priceIcon) priceIcon->SetSprite(game->GetSpriteCurrency(iconType));
        if (priceText) priceText->SetText(game->GetFormattedCurrency(type, amount, false));
    }
    SetPricePanel(true);
}

void InteractionButtonScript::SetPopularityPanel(bool visible)
{
    if (popularityPanel) popularityPanel->SetActive(visible);
}

void InteractionButtonScript::ShowPopularity(int level)
{
    if (popularityText) popularityText->SetText(std::to_string(level));
    SetPopularityPanel(true);
}

void InteractionButtonScript::Register()
{
    engine::TypeRegistry::Component<InteractionButtonScript>("InteractionButtonScript")
        .Field("selectedIndicator", &InteractionButtonScript::selectedIndicator)
        .Field("controlKeyboardIndicator", &InteractionButtonScript::controlKeyboardIndicator)
        .Field("text", &InteractionButtonScript::text)
        .Field("pricePanel", &InteractionButtonScript::pricePanel)
        .Field("priceIcon", &InteractionButtonScript::priceIcon)
        .Field("priceText", &InteractionButtonScript::priceText)
        .Field("popularityPanel", &InteractionButtonScript::popularityPanel)
        .Field("popularityText", &InteractionButtonScript::popularityText);
}

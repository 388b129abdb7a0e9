#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/CurrencyType.h"

#include <string>

namespace engine {
class Image;
class Label;
} // namespace engine
class LocalisedTextLabel;

// One pooled interaction button of the HUD: its label, selection mark, price and popularity panels.
class InteractionButtonScript : public engine::Behaviour {
public:
    // Shown while the button is selected.
    engine::Ref<engine::GameObject> selectedIndicator;
    // The keyboard hint; always hidden.
    engine::Ref<engine::GameObject> controlKeyboardIndicator;
    // The button's label.
    engine::Ref<LocalisedTextLabel> text;
    // The price panel.
    engine::Ref<engine::GameObject> pricePanel;
    // The currency icon of the price.
    engine::Ref<engine::Image> priceIcon;
    // The price text.
    engine::Ref<engine::Label> priceText;
    // The popularity panel.
    engine::Ref<engine::GameObject> popularityPanel;
    // The popularity requirement text.
    engine::Ref<engine::Label> popularityText;

    // Shows or hides the selection mark; hides the keyboard hint.
    void SetSelected(bool selected);
    // Hides the keyboard hint whatever the value.
    void SetKeyboardIndicator(bool visible);
    // Shows or hides the price panel.
    void SetPricePanel(bool visible);
    // Shows the price panel with the currency's icon and the formatted amount.
    void ShowPrice(CurrencyType type, float amount);
    // Shows or hides the popularity panel.
    void SetPopularityPanel(bool visible);
    // Shows the popularity panel with the required level.
    void ShowPopularity(int level);

    // Registers the type and its fields.
    static void Register();
};

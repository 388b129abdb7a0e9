#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Label;
} // namespace engine
class LocalisedTextLabel;

// One row or tile of the claim screen: a currency amount, or an item or monster with its name and count.
class UIClaimRewardPrefab : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The label above the tile; hidden on reward tiles.
    engine::Ref<engine::GameObject> labelTop;
    // The tile's background, coloured by the item's rarity.
    engine::Ref<engine::Image> backgroundImage;
    // The currency, item or monster picture.
    engine::Ref<engine::Image> itemImage;
    // The amount of a currency row, or the name of an item or monster.
    engine::Ref<LocalisedTextLabel> valueText;
    // How many items or monsters; empty for one.
    engine::Ref<engine::Label> amountText;

    // Deactivates the row and scales it to 0, ready for its reveal.
    void Hide();
};

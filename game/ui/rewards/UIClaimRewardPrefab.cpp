/*
 * Binds the tile's label and image references to content by field name, and gives its owner one
 * call that takes the tile out of sight.
 */
#include "game/ui/rewards/UIClaimRewardPrefab.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

void UIClaimRewardPrefab::Register()
{
    engine::TypeRegistry::Component<UIClaimRewardPrefab>("UIClaimRewardPrefab")
        .Field("labelTop", &UIClaimRewardPrefab::labelTop)
        .Field("backgroundImage", &UIClaimRewardPrefab::backgroundImage)
        .Field("itemImage", &UIClaimRewardPrefab::itemImage)
        .Field("valueText", &UIClaimRewardPrefab::valueText)
        .Field("amountText", &UIClaimRewardPrefab::amountText);
}

void UIClaimRewardPrefab::Hide()
{
    // Activating the object again does not bring the tile back to view by itself, since its scale
    // stays at 0.
    transform()->SetLocalScale(glm::vec3(0.0f));
    gameObject()->SetActive(false);
}

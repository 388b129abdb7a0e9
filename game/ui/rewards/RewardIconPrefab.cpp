/*
 * Registers the icon; SetEntry marks it in use even when no image is set, so its state does not
 * depend on the picture.
 */
#include "game/ui/rewards/RewardIconPrefab.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"

void RewardIconPrefab::Register()
{
    engine::TypeRegistry::Component<RewardIconPrefab>("RewardIconPrefab").Field("itemIcon", &RewardIconPrefab::itemIcon);
}

void RewardIconPrefab::SetEntry(const engine::Sprite& sprite)
{
    if (itemIcon) itemIcon->SetSprite(sprite);
    isSetted_ = true;
}

/*
 * Turns a drawn item and a new-or-duplicate flag into the contents of the result popup, and lets
 * go of the escape lock held for the spin. Setup only fills the parts; LootboxController calls it
 * just before OpenMenu. The lock is taken by that controller under the pointer EscapeOwner
 * returns, and claiming, hiding and destroying the panel all end in ReleaseEscape.
 */
#include "game/museum/lootbox/ClaimPanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/data/ItemData.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/localisation/LanguageLibraryManager.h"

#include <fmt/format.h>

namespace {

void SetShown(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// The result sound of a rarity.
const char* SoundOf(ItemRarity rarity)
{
    // Rare and Epic share a sound; a value with no case of its own falls back to the common one.
    switch (rarity) {
    case ItemRarity::Legendary: return "Lootbox Legendary";
    case ItemRarity::Rare:
    case ItemRarity::Epic: return "Lootbox Rare";
    default: return "Lootbox Common";
    }
}

} // namespace

void ClaimPanel::Register()
{
    engine::TypeRegistry::Component<ClaimPanel>("ClaimPanel")
        .Base<OpenClosePopUp>()
        .Field("iconImage", &ClaimPanel::iconImage)
        .Field("itemNameText", &ClaimPanel::itemNameText)
        .Field("duplicateText", &ClaimPanel::duplicateText)
        .Field("_duplicateCurrency", &ClaimPanel::_duplicateCurrency)
        .Field("duplicateAnime", &ClaimPanel::duplicateAnime)
        .Field("animationEffect", &ClaimPanel::animationEffect)
        .Field("_colors", &ClaimPanel::_colors)
        .Method("ClaimItem", &ClaimPanel::ClaimItem);
}

void ClaimPanel::Setup(const std::shared_ptr<ItemData>& item, bool isNew)
{
    // A null item leaves the earlier contents in place and plays no sound.
    if (!item) return;
    const std::string name = LanguageLibraryManager::GetText(item->ItemNameID());
    const ItemRarity rarity = item->GetItemRarity();
    const ItemPrice& price = item->GetItemPrice();
    if (isNew) {
        if (itemNameText) {
            itemNameText->SetText("<b>" + name);
            itemNameText->SetColor(ColourOf(static_cast<int>(rarity)));
        }
        // Set in both branches, because the panel is filled again for a later draw and the last
        // one may have left the effect on.
        SetShown(animationEffect.get(), rarity == ItemRarity::Epic || rarity == ItemRarity::Legendary);
        if (duplicateText) duplicateText->gameObject()->SetActive(false);
        if (_duplicateCurrency) _duplicateCurrency->gameObject()->SetActive(false);
        if (duplicateAnime) duplicateAnime->gameObject()->SetActive(false);
    } else {
        if (itemNameText) {
            itemNameText->SetText(LanguageLibraryManager::GetText("lootbox_reward_duplicate") + " <b>" + name);
            // A duplicate's name takes entry 0 whatever its rarity, while the sound below still
            // follows the rarity: a Legendary duplicate plays "Lootbox Legendary".
            itemNameText->SetColor(ColourOf(0));
        }
        SetShown(animationEffect.get(), false);
        if (duplicateText) {
            duplicateText->SetText(fmt::format("{}", price.SellPrice()));
            duplicateText->gameObject()->SetActive(true);
        }
        if (_duplicateCurrency) {
            if (GameManager::HasInstance()) _duplicateCurrency->SetSprite(GameManager::Instance()->GetSpriteCurrency(price.moneyTypeSell));
            _duplicateCurrency->gameObject()->SetActive(true);
        }
        if (duplicateAnime) duplicateAnime->ButtonAnimationOpen();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SoundOf(rarity));
    if (iconImage) iconImage->SetSprite(item->ItemSprite());
}

glm::vec4 ClaimPanel::ColourOf(int rarity) const
{
    // With four colours, 3 gives the last entry while 4 or -1 gives white, so a short or empty
    // list is not read out of range.
    return rarity >= 0 && rarity < static_cast<int>(_colors.size()) ? _colors[static_cast<std::size_t>(rarity)] : glm::vec4(1.0f);
}

void ClaimPanel::ClaimItem() { ReleaseEscape(); }

void ClaimPanel::OnDisable() { ReleaseEscape(); }

void ClaimPanel::OnDestroyed() { ReleaseEscape(); }

void ClaimPanel::ReleaseEscape()
{
    // This can also run during teardown, when the input manager may already be gone, hence the
    // check.
    if (GameInputManager::HasInstance()) GameInputManager::Instance()->Release(InputLock::EscapeDisabled, EscapeOwner());
}

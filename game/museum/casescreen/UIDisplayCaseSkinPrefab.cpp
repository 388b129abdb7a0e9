/*
 * Fills one skin tile from a catalogue entry and switches its buy button, choose button and chosen
 * mark. The two state setters share the stored lock: SetIsLock writes it and touches only the buy
 * button, while SetIsChosen reads it. Set the lock first, and call SetIsChosen again after a lock
 * change, or the choice marks still show the earlier state.
 */
#include "game/museum/casescreen/UIDisplayCaseSkinPrefab.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/utility/TextFormat.h"
#include "game/data/ItemData.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/widgets/ButtonWithSound.h"

namespace {

void SetShown(engine::Component* part, bool shown)
{
    if (part) part->gameObject()->SetActive(shown);
}

} // namespace

void UIDisplayCaseSkinPrefab::Register()
{
    engine::TypeRegistry::Component<UIDisplayCaseSkinPrefab>("UIDisplayCaseSkinPrefab")
        .Field("dataSkin", &UIDisplayCaseSkinPrefab::dataSkin)
        .Field("skinName", &UIDisplayCaseSkinPrefab::skinName)
        .Field("skinImage", &UIDisplayCaseSkinPrefab::skinImage)
        .Field("skinPrice", &UIDisplayCaseSkinPrefab::skinPrice)
        .Field("chosenBtn", &UIDisplayCaseSkinPrefab::chosenBtn)
        .Field("chooseBtn", &UIDisplayCaseSkinPrefab::chooseBtn)
        .Field("unlockBtn", &UIDisplayCaseSkinPrefab::unlockBtn)
        .Field("locked", &UIDisplayCaseSkinPrefab::locked);
}

void UIDisplayCaseSkinPrefab::SetInfo(const std::shared_ptr<ItemData>& entry)
{
    dataSkin = entry;
    // A null entry is still stored, but the widgets keep what they showed before.
    if (!entry) return;
    if (skinName) skinName->SetStringID(entry->ItemNameID());
    if (skinPrice) skinPrice->SetText(TextFormat::Format(static_cast<double>(entry->GetItemPrice().BuyPrice())));
    if (skinImage) {
        const engine::Sprite sprite = entry->ItemSprite();
        skinImage->SetSprite(sprite);
        if (sprite.empty()) skinImage->SetColor(glm::vec4(0.0f));
    }
}

void UIDisplayCaseSkinPrefab::SetIsLock(bool isLocked)
{
    locked = isLocked;
    SetShown(unlockBtn.get(), isLocked);
}

void UIDisplayCaseSkinPrefab::SetIsChosen(bool chosen)
{
    // The lock outranks the choice: unlocked and chosen gives only the mark, unlocked and not
    // chosen only the button, locked gives neither.
    SetShown(chooseBtn.get(), !locked && !chosen);
    if (chosenBtn) chosenBtn->SetActive(!locked && chosen);
}

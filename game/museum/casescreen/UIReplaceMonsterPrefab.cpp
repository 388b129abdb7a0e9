/*
 * Fills one list entry with a jar, its monster and its inventory position, so that whoever handles
 * the button can read back which jar was meant. SetData stores the values, draws the picture and
 * leaves the numeral to SetTierText.
 */
#include "game/museum/casescreen/UIReplaceMonsterPrefab.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/DataManager.h"
#include "game/data/MonsterDataItem.h"
#include "game/ui/widgets/ButtonWithSound.h"

void UIReplaceMonsterPrefab::Register()
{
    engine::TypeRegistry::Component<UIReplaceMonsterPrefab>("UIReplaceMonsterPrefab")
        .Field("selectedObj", &UIReplaceMonsterPrefab::selectedObj)
        .Field("monsterImg", &UIReplaceMonsterPrefab::monsterImg)
        .Field("_button", &UIReplaceMonsterPrefab::_button)
        .Field("_tierText", &UIReplaceMonsterPrefab::_tierText)
        .Field("jarID", &UIReplaceMonsterPrefab::jarID)
        .Field("monsterCaptured", &UIReplaceMonsterPrefab::monsterCaptured)
        .Field("itemIndex", &UIReplaceMonsterPrefab::itemIndex)
        .Field("inventoryType", &UIReplaceMonsterPrefab::inventoryType);
}

void UIReplaceMonsterPrefab::SetData(const std::string& jar, const std::string& monsterID, int tier, int slot, InventoryType inventory)
{
    jarID = jar;
    // Built before the picture is drawn, because the picture's data is looked up through it.
    monsterCaptured = MonsterCaptured(monsterID, tier);
    itemIndex = slot;
    inventoryType = inventory;
    if (monsterImg) {
        const std::shared_ptr<MonsterDataItem> data = monsterCaptured.MonsterData();
        const engine::Sprite sprite = data ? data->ItemSprite() : engine::Sprite();
        monsterImg->SetSprite(sprite);
        // Colour is written in both cases, so an entry filled again with a picture becomes visible
        // after having been transparent.
        monsterImg->SetColor(sprite.empty() ? glm::vec4(0.0f) : glm::vec4(1.0f));
    }
    SetTierText(tier);
}

void UIReplaceMonsterPrefab::SetTierText(int tier)
{
    // The range test keeps the numeral lookup to 0 through 5; a tier of 6 returns here with the
    // old text in place.
    if (tier < 0 || tier > 5 || !_tierText) return;
    _tierText->SetText(DataManager::MonsterTierRomanNumerals(tier));
}

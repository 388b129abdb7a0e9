/*
 * Draws one dex tile from the monster in data, which the owner must set first: with no monster,
 * SetInfo and SetMonsterDiscover return without touching the tile. SetInfo writes the number and
 * paints the tile as discovered, so the real state has to be applied after it with
 * SetMonsterDiscover. The selection marker depends on neither.
 */
#include "game/museum/dex/UIMonsterDexPrefabScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/MonsterDataItem.h"
#include "game/museum/dex/MonsterPortrait.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <string>

void UIMonsterDexPrefabScript::Register()
{
    engine::TypeRegistry::Component<UIMonsterDexPrefabScript>("UIMonsterDexPrefabScript")
        .Field("selectedObj", &UIMonsterDexPrefabScript::selectedObj)
        .Field("monsterImg", &UIMonsterDexPrefabScript::monsterImg)
        .Field("monsterLetter", &UIMonsterDexPrefabScript::monsterLetter)
        .Field("colorNoSprite", &UIMonsterDexPrefabScript::colorNoSprite)
        .Field("monsterMask", &UIMonsterDexPrefabScript::monsterMask)
        .Field("indexText", &UIMonsterDexPrefabScript::indexText)
        .Field("button", &UIMonsterDexPrefabScript::button)
        .Field("_colorLegendary", &UIMonsterDexPrefabScript::_colorLegendary)
        .Field("_colorMaskLegendary", &UIMonsterDexPrefabScript::_colorMaskLegendary);
}

void UIMonsterDexPrefabScript::SetInfo()
{
    if (!data) return;
    if (indexText) indexText->SetText(std::to_string(data->Index()));
    SetMonsterDiscover(true);
}

void UIMonsterDexPrefabScript::SetMonsterDiscover(bool discovered)
{
    if (!data) return;
    // Runs before the frame is checked, so a tile without a frame still gets its picture.
    MonsterPortrait::Paint(monsterImg.get(), monsterLetter.get(), data->ItemSprite(), discovered, MonsterPortrait::LetterOf(*data),
                           colorNoSprite);
    if (!monsterMask) return;
    const bool legendary = data->GetItemRarity() == ItemRarity::Legendary;
    const glm::vec4 grey{0.5f, 0.5f, 0.5f, 1.0f};
    // Rarity picks the pair of colours and discovery picks within it: an undiscovered Legendary
    // gets _colorMaskLegendary, an undiscovered monster of another rarity gets grey.
    monsterMask->SetColor(legendary ? (discovered ? _colorLegendary : _colorMaskLegendary) : (discovered ? glm::vec4(1.0f) : grey));
}

void UIMonsterDexPrefabScript::SelectObject(bool on)
{
    if (selectedObj) selectedObj->SetActive(on);
}

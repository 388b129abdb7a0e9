/*
 * Shows one level of a cup: its label, its enemy team and its state. SetData maps enemies to the
 * fixed monster tiles by index, and the caller decides whether the level is selected or completed.
 */
#include "game/minigames/battle/ui/UIBattleLevelTile.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/data/MonsterDataItem.h"
#include "game/minigames/battle/ui/UIBattleMonsterSelectionTile.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <string>

void UIBattleLevelTile::Register()
{
    engine::TypeRegistry::Component<UIBattleLevelTile>("UIBattleLevelTile")
        .Field("levelText", &UIBattleLevelTile::levelText)
        .Field("monsterTiles", &UIBattleLevelTile::monsterTiles)
        .Field("selectedBorder", &UIBattleLevelTile::selectedBorder)
        .Field("completedBlocker", &UIBattleLevelTile::completedBlocker);
}

void UIBattleLevelTile::ShowLevel(LocalisedTextLabel& label, int levelIdx)
{
    // Levels count from 0 in code and from 1 on screen: index 0 reads as level 1.
    label.SetStringIDText(kLevelTextID, SubstituteText("{{level}}", std::to_string(levelIdx + 1)));
}

void UIBattleLevelTile::SetData(int levelIdx, const std::vector<MonsterBattle>& enemies, bool selected, bool completed)
{
    if (levelText) ShowLevel(*levelText, levelIdx);
    for (std::size_t i = 0; i < monsterTiles.size(); ++i) {
        UIBattleMonsterSelectionTile* tile = monsterTiles[i].get();
        if (!tile) continue;
        // An entry without a monster hides its own tile and the later ones keep their places;
        // enemies beyond the last tile are not shown.
        const bool shown = i < enemies.size() && enemies[i].monster;
        tile->gameObject()->SetActive(shown);
        if (!shown) continue;
        tile->SetData(enemies[i].monster->ItemID(), enemies[i].tier);
        if (tile->btn) tile->btn->SetInteractable(false);
    }
    if (selectedBorder) selectedBorder->SetActive(selected);
    if (completedBlocker) completedBlocker->SetActive(completed);
}

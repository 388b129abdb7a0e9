#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/minigames/battle/MonsterBattle.h"

#include <vector>

namespace engine {
class GameObject;
}
class LocalisedTextLabel;
class UIBattleMonsterSelectionTile;

// One level of the level screen: its number, its enemy team, and whether it is the one to fight
// next or already won.
class UIBattleLevelTile : public engine::Behaviour {
public:
    // Language id of the level label, with the level number in place of "{{level}}".
    static constexpr const char* kLevelTextID = "battle-level";
    // The level label of a level index in the player's language.
    static void ShowLevel(LocalisedTextLabel& label, int levelIdx);

    // Adds the type to the content registry.
    static void Register();

    // "LEVEL n".
    engine::Ref<LocalisedTextLabel> levelText;
    // One tile per enemy.
    std::vector<engine::Ref<UIBattleMonsterSelectionTile>> monsterTiles;
    // Marks the level to fight next.
    engine::Ref<engine::GameObject> selectedBorder;
    // Covers a won level.
    engine::Ref<engine::GameObject> completedBlocker;

    // Shows the level label of index + 1, enemy i on monster tile i with a button that cannot be pressed
    // (tiles beyond the team hidden), the border when selected and the blocker when completed.
    void SetData(int levelIdx, const std::vector<MonsterBattle>& enemies, bool selected, bool completed);
};

/*
 * Gathers the Register calls of the battle screen's component types in one function, so a new type
 * of this screen needs its own call added here.
 */
#include "game/minigames/battle/ui/RegisterBattleScreenTypes.h"

#include "game/minigames/battle/ui/OnTriggerOpenBattleScreen.h"
#include "game/minigames/battle/ui/UIBattleCupSelectionTile.h"
#include "game/minigames/battle/ui/UIBattleLevelTile.h"
#include "game/minigames/battle/ui/UIBattleMonster.h"
#include "game/minigames/battle/ui/UIBattleMonsterSelectionTile.h"

void RegisterBattleScreenTypes()
{
    UIBattleMonsterSelectionTile::Register();
    UIBattleLevelTile::Register();
    UIBattleCupSelectionTile::Register();
    UIBattleMonster::Register();
    OnTriggerOpenBattleScreen::Register();
}

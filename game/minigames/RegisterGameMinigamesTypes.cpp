/*
 * Collects the registration of the minigame types in one call: the minigame manager and the battle
 * classes register directly, while the battle screens, basketball, fishing, obstacle course and
 * treasure hunt go through their own functions. A new minigame type needs a call here or in one of
 * those functions before content that names it is read.
 */
#include "game/minigames/RegisterGameMinigamesTypes.h"

#include "game/minigames/basketball/RegisterBasketballTypes.h"
#include "game/minigames/battle/BattleMonsterIconUI.h"
#include "game/minigames/battle/BattleSystemManager.h"
#include "game/minigames/battle/MonsterBattleScript.h"
#include "game/minigames/battle/ObjectSmoothShake.h"
#include "game/minigames/battle/ui/RegisterBattleScreenTypes.h"
#include "game/minigames/fishing/RegisterFishingTypes.h"
#include "game/minigames/host/MinigameManager.h"
#include "game/minigames/obstacle/RegisterObstacleCourseTypes.h"
#include "game/minigames/treasure/RegisterTreasureHuntTypes.h"

void RegisterGameMinigamesTypes()
{
    MinigameManager::Register();
    // The monster battles.
    BattleSystemManager::Register();
    MonsterBattleScript::Register();
    BattleMonsterIconUI::Register();
    ObjectSmoothShake::Register();
    // The battle screens.
    RegisterBattleScreenTypes();
    RegisterBasketballTypes();
    RegisterFishingTypes();
    RegisterObstacleCourseTypes();
    RegisterTreasureHuntTypes();
}

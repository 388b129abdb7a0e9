#pragma once
#include "game/data/MonsterElement.h"
#include "game/minigames/battle/MonsterBattleAttackedElementDmgModifier.h"

#include <vector>

// The damage factors of one attacking element.
struct MonsterBattleAttackingElementDmgModifier {
    // The attacker's element.
    MonsterElement attackingElement = MonsterElement::Normal;
    // Factors per target element.
    std::vector<MonsterBattleAttackedElementDmgModifier> attackedElements;
};

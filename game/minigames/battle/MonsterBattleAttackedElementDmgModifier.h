#pragma once
#include "game/data/MonsterElement.h"

// The damage factor against one attacked element.
struct MonsterBattleAttackedElementDmgModifier {
    // The target's element.
    MonsterElement attackedElement = MonsterElement::Normal;
    // Factor on the damage.
    float dmgModifier = 1.0f;
};

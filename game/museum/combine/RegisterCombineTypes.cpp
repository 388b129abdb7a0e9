/*
 * Registers the altar's three component types in one call, each through its own static Register.
 */
#include "game/museum/combine/RegisterCombineTypes.h"

#include "game/museum/combine/CombineSlot.h"
#include "game/museum/combine/MonsterCombineScript.h"
#include "game/museum/combine/OnTriggerCombine.h"

void RegisterCombineTypes()
{
    CombineSlot::Register();
    MonsterCombineScript::Register();
    OnTriggerCombine::Register();
}

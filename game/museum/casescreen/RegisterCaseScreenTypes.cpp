/*
 * Registers the skin tile and the jar entry, then the screen whose pools hand out those two
 * components.
 */
#include "game/museum/casescreen/RegisterCaseScreenTypes.h"

#include "game/museum/casescreen/UIDisplayCaseScript.h"
#include "game/museum/casescreen/UIDisplayCaseSkinPrefab.h"
#include "game/museum/casescreen/UIReplaceMonsterPrefab.h"

void RegisterCaseScreenTypes()
{
    UIDisplayCaseSkinPrefab::Register();
    UIReplaceMonsterPrefab::Register();
    UIDisplayCaseScript::Register();
}

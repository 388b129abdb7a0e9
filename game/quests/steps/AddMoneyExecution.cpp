/*
 * Quest step that passes its authored currency, amount and pop-up flag to the game manager; the
 * step's arguments are not used.
 */
#include "game/quests/steps/AddMoneyExecution.h"

#include "engine/content/TypeRegistry.h"
#include "game/core/GameManager.h"

void AddMoneyExecution::Execute(const Args&)
{
    if (GameManager::HasInstance()) GameManager::Instance()->AddCurrency(type, value, usePopUp);
}

void AddMoneyExecution::Register()
{
    engine::TypeRegistry::Record<AddMoneyExecution>("AddMoneyExecution")
        .Base<BaseQuestExecution>()
        .Field("usePopUp", &AddMoneyExecution::usePopUp)
        .Field("type", &AddMoneyExecution::type)
        .Field("value", &AddMoneyExecution::value);
}

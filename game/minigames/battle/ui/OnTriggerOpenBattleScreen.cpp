/*
 * Lets a world trigger open the battle screen: Execute runs the base class's handling first, then
 * asks the screen manager, and opens nothing when there is no manager.
 */
#include "game/minigames/battle/ui/OnTriggerOpenBattleScreen.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/screens/GameUIScreensManager.h"

void OnTriggerOpenBattleScreen::Register()
{
    engine::TypeRegistry::Component<OnTriggerOpenBattleScreen>("OnTriggerOpenBattleScreen")
        .Base<TriggerEventBaseClass>()
        .Method("Execute", &OnTriggerOpenBattleScreen::Execute);
}

void OnTriggerOpenBattleScreen::Execute()
{
    TriggerEventBaseClass::Execute();
    if (GameUIScreensManager* screens = GameUIScreensManager::Instance()) screens->OpenBattleMonsterScreen();
}

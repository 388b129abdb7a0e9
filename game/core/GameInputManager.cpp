#include "game/core/GameInputManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void GameInputManager::SetIsInTimelineCutscene(bool value)
{
    isInTimelineCutscene_ = value;
    SetIsHUDDisabled(value);
}

void GameInputManager::SetIsInDialogueCutscene(bool value)
{
    isInDialogueCutscene_ = value;
    SetBlockingMode(value);
}

void GameInputManager::SetIsInUIPanel(bool value)
{
    isInUIPanel_ = value;
    SetBlockingMode(value);
}

void GameInputManager::SetBlockingMode(bool value) { SetIsHUDDisabled(value); }

const bool GameInputManager::registered_ = engine::TypeRegistry::Component<GameInputManager>("GameInputManager")
                                               .Method("SetIsInTimelineCutscene", &GameInputManager::SetIsInTimelineCutscene)
                                               .Method("SetIsInDialogueCutscene", &GameInputManager::SetIsInDialogueCutscene)
                                               .Method("SetIsInDead", &GameInputManager::SetIsInDead)
                                               .Method("SetIsInUIPanel", &GameInputManager::SetIsInUIPanel)
                                               .Method("SetIsEscapeDisabled", &GameInputManager::SetIsEscapeDisabled)
                                               .Method("SetIsInClaimRewardPanel", &GameInputManager::SetIsInClaimRewardPanel)
                                               .Method("SetIsHUDDisabled", &GameInputManager::SetIsHUDDisabled)
                                               .Method("SetIsTopRightBtnsDisabled", &GameInputManager::SetIsTopRightBtnsDisabled);

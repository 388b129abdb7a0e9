#include "game/core/GameInputManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "game/interface/HudObjects.h"
#include "game/interface/PlayerControls.h"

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

void GameInputManager::SetBlockingMode(bool value)
{
    if (PlayerControls* player = PlayerControls::Registered()) {
        player->SetCursor(value);
        player->SetLook(!value);
        player->SetPlayerCanMove(!value);
    }
    SetIsHUDDisabled(value);
}

void GameInputManager::SetIsHUDDisabled(bool value)
{
    isHUDDisabled_ = value;
    if (HudObjects* hud = HudObjects::Registered()) hud->SetHudVisible(!value);
}

void GameInputManager::SetIsTopRightBtnsDisabled(bool value)
{
    isTopRightBtnsDisabled_ = value;
    if (HudObjects* hud = HudObjects::Registered()) hud->SetTopRightButtonsVisible(!value);
}

void GameInputManager::Register()
{
    engine::TypeRegistry::Component<GameInputManager>("GameInputManager")
        .Method("SetIsInTimelineCutscene", &GameInputManager::SetIsInTimelineCutscene)
        .Method("SetIsInDialogueCutscene", &GameInputManager::SetIsInDialogueCutscene)
        .Method("SetIsInDead", &GameInputManager::SetIsInDead)
        .Method("SetIsInUIPanel", &GameInputManager::SetIsInUIPanel)
        .Method("SetIsEscapeDisabled", &GameInputManager::SetIsEscapeDisabled)
        .Method("SetIsInClaimRewardPanel", &GameInputManager::SetIsInClaimRewardPanel)
        .Method("SetIsHUDDisabled", &GameInputManager::SetIsHUDDisabled)
        .Method("SetIsTopRightBtnsDisabled", &GameInputManager::SetIsTopRightBtnsDisabled);
}

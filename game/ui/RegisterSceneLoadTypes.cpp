#include "game/ui/RegisterGameUiTypes.h"

#include "game/ui/SceneLoadManager.h"

void RegisterSceneLoadTypes()
{
    SceneLoadManager::Register();
}

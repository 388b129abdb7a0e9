#include "game/ui/MinimapCamViewScript.h"
#include "game/ui/RegisterGameUiTypes.h"
#include "game/ui/RenderTextureRescaler.h"
#include "game/ui/SceneLoadManager.h"

void RegisterSceneLoadTypes()
{
    SceneLoadManager::Register();
    RenderTextureRescaler::Register();
    MinimapCamViewScript::Register();
}

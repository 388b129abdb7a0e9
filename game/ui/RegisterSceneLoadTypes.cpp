/*
 * Calls the static Register of the scene loader, the render texture rescaler, the minimap camera
 * view and the map arrow.
 */
#include "game/ui/RegisterGameUiTypes.h"
#include "game/ui/map/MapPlayerArrow.h"
#include "game/ui/map/MinimapCamViewScript.h"
#include "game/ui/map/RenderTextureRescaler.h"
#include "game/ui/screens/SceneLoadManager.h"

void RegisterSceneLoadTypes()
{
    SceneLoadManager::Register();
    RenderTextureRescaler::Register();
    MinimapCamViewScript::Register();
    MapPlayerArrow::Register();
}

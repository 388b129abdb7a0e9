/*
 * Copies the camera root's yaw, negated, into a downward-looking rotation each frame.
 */
#include "game/ui/map/MinimapCamViewScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

void MinimapCamViewScript::Register()
{
    engine::TypeRegistry::Component<MinimapCamViewScript>("MinimapCamViewScript").Field("cameraRoot", &MinimapCamViewScript::cameraRoot);
}

void MinimapCamViewScript::OnUpdate()
{
    // A yaw of 30 gives (90, -90, -30); with no root the rotation stays as it was.
    if (cameraRoot) transform()->SetEulerAngles({90.0f, -90.0f, -cameraRoot->eulerAngles().y});
}

/*
 * Keeps an object turned away from its camera; a camera already set is kept, and with none found
 * the object does not turn.
 */
#include "game/items/LookAtCamScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/player/controller/PlayerScript.h"

void LookAtCamScript::Register()
{
    engine::TypeRegistry::Component<LookAtCamScript>("LookAtCamScript").Field("mainCam", &LookAtCamScript::mainCam);
}

void LookAtCamScript::OnStart()
{
    if (mainCam) return;
    PlayerScript* player = PlayerScript::HasInstance() ? PlayerScript::Instance() : nullptr;
    if (player && player->playerCamera) mainCam = player->playerCamera->transform();
    else if (engine::Camera* main = engine::Camera::main()) mainCam = main->transform();
}

void LookAtCamScript::FaceCamera()
{
    if (!mainCam) return;
    const glm::vec3 own = transform()->position();
    // Mirrors the camera through the object: at x = 1 with the camera at x = 4, the target is 2 *
    // 1 - 4 = -2.
    transform()->LookAt(2.0f * own - mainCam->position());
}

/*
 * Projects the player onto the map image using the map camera's own axes. OnLateUpdate gathers the
 * camera, image size, position and look direction, and the static Place turns them into an offset
 * and an angle without touching any state.
 */
#include "game/ui/map/MapPlayerArrow.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/map/MapScreenScript.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

void MapPlayerArrow::Register()
{
    engine::TypeRegistry::Component<MapPlayerArrow>("MapPlayerArrow").Field("mapScreen", &MapPlayerArrow::mapScreen);
}

glm::vec3 MapPlayerArrow::Place(const engine::Camera& camera, glm::vec2 imageSize, glm::vec3 playerPosition, glm::vec3 lookDirection)
{
    const engine::Transform* view = camera.transform();
    const float halfHeight = camera.orthographicSize;
    // The orthographic size is half the visible height, so the width follows from the image's
    // shape: size 10 on 800 by 400 gives 20. A player 10 units to the right then gets 0.5 and
    // lands 200 right of the centre.
    const float halfWidth = imageSize.y > 0.0f ? halfHeight * imageSize.x / imageSize.y : halfHeight;
    const glm::vec3 offset = playerPosition - view->position();
    const glm::vec2 ndc{glm::dot(offset, view->right()) / halfWidth, glm::dot(offset, view->up()) / halfHeight};
    const glm::vec2 onMap{glm::dot(lookDirection, view->right()), glm::dot(lookDirection, view->up())};
    // With x first, atan2 measures from the image's up: looking right gives 90, negated to -90 for
    // a clockwise turn.
    const float turn = -glm::degrees(std::atan2(onMap.x, onMap.y));
    return {ndc * imageSize * 0.5f, turn};
}

void MapPlayerArrow::OnLateUpdate()
{
    if (!mapScreen || !mapScreen->isMapOpen || !mapScreen->mapCamera || !mapScreen->player) return;
    auto* rect = GetComponent<engine::RectTransform>();
    engine::Transform* parent = transform()->parent();
    auto* image = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !image) return;
    // The player's view turns with the player; the body's heading stands in without a screen camera.
    const engine::Camera* eye = engine::Camera::main();
    const glm::vec3 look = eye ? eye->transform()->forward() : mapScreen->player->forward();
    const glm::vec3 placed = Place(*mapScreen->mapCamera, image->rect().size(), mapScreen->player->position(), look);
    rect->SetAnchoredPosition({placed.x, placed.y});
    transform()->SetLocalEulerAngles({0.0f, 0.0f, placed.z});
}

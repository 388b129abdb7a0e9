/*
 * Moves the camera over the player each frame, then places the marker's picture. The marker object
 * itself stays put: its sprite rests on it while in range and otherwise moves to a circle around
 * the camera. While the full map is open the sprite is left alone.
 */
#include "game/ui/map/MinimapCameraScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/ui/map/MapMarkerScript.h"

#include <glm/geometric.hpp>

void MinimapCameraScript::Register()
{
    engine::TypeRegistry::Component<MinimapCameraScript>("MinimapCameraScript")
        .Field("player", &MinimapCameraScript::player)
        .Field("mapMarker", &MinimapCameraScript::mapMarker)
        .Field("mapMarkerBoundaryDistanceFromEdge", &MinimapCameraScript::mapMarkerBoundaryDistanceFromEdge);
}

void MinimapCameraScript::OnStart() { minimapCam = gameObject()->GetComponent<engine::Camera>(); }

void MinimapCameraScript::OnUpdate()
{
    engine::Transform* own = transform();
    if (player) {
        const glm::vec3 p = player->position();
        // Done before the offset is measured, so the picture is pinned against this frame's view.
        own->SetPosition({p.x, own->position().y, p.z});
    }
    MapMarkerScript* marker = mapMarker.get();
    if (!marker || !marker->gameObject()->activeInHierarchy() || marker->isMapScrenOpen || !minimapCam) return;
    if (!marker->markerSprite) return;
    const float r = minimapCam->orthographicSize - mapMarkerBoundaryDistanceFromEdge;
    const glm::vec3 at = marker->transform()->position();
    const glm::vec3 cam = own->position();
    const glm::vec2 d{at.x - cam.x, at.z - cam.z};
    engine::Transform* picture = marker->markerSprite->transform();
    // A zero offset also ends here, so the division below cannot meet a length of 0.
    if (glm::dot(d, d) <= r * r) {
        picture->SetLocalPosition(glm::vec3(0.0f));
        return;
    }
    // With size 10 and margin 1, r is 9; an offset of (12, 16) has length 20 and becomes (5.4,
    // 7.2).
    const glm::vec2 edge = d / glm::length(d) * r;
    picture->SetPosition({cam.x + edge.x, at.y, cam.z + edge.y});
}

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine
class MapMarkerScript;

// The HUD minimap's camera: follows the player from above and pins an off-view marker's picture
// to the edge of its view.
class MinimapCameraScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The followed player.
    engine::Ref<engine::Transform> player;
    // The map marker.
    engine::Ref<MapMarkerScript> mapMarker;
    // How far inside the view's edge a pinned picture sits.
    float mapMarkerBoundaryDistanceFromEdge = 1.0f;
    // The camera on this object, found at start.
    engine::Ref<engine::Camera> minimapCam;

protected:
    // Runs once at start: finds the camera.
    void OnStart() override;
    // Runs every frame: follows the player and places the marker's picture.
    void OnUpdate() override;
};

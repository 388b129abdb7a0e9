#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine
class MapMarkerPathAgentScript;
class MapMarkerScript;
class MinimapCameraScript;

// A scene's map settings: its cameras, marker, trail and mapped area.
class MapStuffSceneInstance : public SceneInstance<MapStuffSceneInstance> {
public:
    // Adds the type to the content registry.
    static void Register();

    // The HUD minimap's camera.
    engine::Ref<MinimapCameraScript> minimapCamera;
    // The orthographic map camera.
    engine::Ref<engine::Camera> mapCamera;
    // The marker.
    engine::Ref<MapMarkerScript> mapMarker;
    // The trail to the marker.
    engine::Ref<MapMarkerPathAgentScript> markerAgent;
    // Lower-left corner of the mapped area (smallest x and z).
    engine::Ref<engine::Transform> boundaryKiriBawah;
    // Upper-right corner of the mapped area (largest x and z).
    engine::Ref<engine::Transform> boundaryKananAtas;
    // Copied into the screen; nothing reads it.
    float camMoveSpeed = 0.0f;
    // Copied into the screen; nothing reads it.
    float zoomSpeed = 0.0f;
    // Smallest orthographic size.
    float camMinZoom = 1.0f;
    // Largest orthographic size.
    float camMaxZoom = 1.0f;
};

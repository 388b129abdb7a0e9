/*
 * Registers the scene's map objects and camera settings as fields of one component.
 * MapScreenScript::Init copies the camera, marker, boundaries and limits from it, and the path
 * agent is read through it whenever directions start or stop.
 */
#include "game/ui/map/MapStuffSceneInstance.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/ui/map/MapMarkerPathAgentScript.h"
#include "game/ui/map/MapMarkerScript.h"
#include "game/ui/map/MinimapCameraScript.h"

void MapStuffSceneInstance::Register()
{
    // The screen takes camMinZoom and camMaxZoom as minZoom and maxZoom; if they are equal,
    // dragging the map does nothing.
    engine::TypeRegistry::Component<MapStuffSceneInstance>("MapStuffSceneInstance")
        .Field("minimapCamera", &MapStuffSceneInstance::minimapCamera)
        .Field("mapCamera", &MapStuffSceneInstance::mapCamera)
        .Field("mapMarker", &MapStuffSceneInstance::mapMarker)
        .Field("markerAgent", &MapStuffSceneInstance::markerAgent)
        .Field("boundaryKiriBawah", &MapStuffSceneInstance::boundaryKiriBawah)
        .Field("boundaryKananAtas", &MapStuffSceneInstance::boundaryKananAtas)
        .Field("camMoveSpeed", &MapStuffSceneInstance::camMoveSpeed)
        .Field("zoomSpeed", &MapStuffSceneInstance::zoomSpeed)
        .Field("camMinZoom", &MapStuffSceneInstance::camMinZoom)
        .Field("camMaxZoom", &MapStuffSceneInstance::camMaxZoom);
}

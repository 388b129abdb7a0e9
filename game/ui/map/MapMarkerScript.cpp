/*
 * Lets the map marker stand still or follow a target, and turns the player's touch into its
 * removal. MapScreenScript drives it through Follow and the open and close calls; in return
 * OnTriggerEnter calls the screen's ClearMapMarker, which empties the saved marker and hides this
 * object.
 */
#include "game/ui/map/MapMarkerScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/utility/FollowObjectScript.h"
#include "game/ui/map/MapScreenScript.h"

void MapMarkerScript::Register()
{
    engine::TypeRegistry::Component<MapMarkerScript>("MapMarkerScript")
        .Field("isMapScrenOpen", &MapMarkerScript::isMapScrenOpen)
        .Field("markerSprite", &MapMarkerScript::markerSprite)
        .Field("coll", &MapMarkerScript::coll)
        .Field("followObject", &MapMarkerScript::followObject);
}

void MapMarkerScript::Follow(engine::Transform* target)
{
    // A null target is passed on too, which is how HideMarker ends the following.
    if (followObject) followObject->objectToFollow = target;
}

void MapMarkerScript::OpenMapScreen()
{
    isMapScrenOpen = true;
    if (markerSprite) markerSprite->transform()->SetLocalPosition(glm::vec3(0.0f));
}

void MapMarkerScript::CloseMapScreen() { isMapScrenOpen = false; }

void MapMarkerScript::OnTriggerEnter(engine::Collider* other)
{
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    if (MapScreenScript::HasInstance()) MapScreenScript::Instance()->ClearMapMarker();
}

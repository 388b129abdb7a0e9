/*
 * Registers the types for picking up, holding and placing objects, as the group that
 * RegisterGamePlayerTypes runs before its own list. A new type of this kind needs its include and
 * one call here.
 */
#include "game/player/HandObjectStorage.h"
#include "game/player/PickablesScript.h"
#include "game/player/PickupListener.h"
#include "game/player/PickupPlaceScript.h"
#include "game/player/PlaceObjCollisionDetector.h"
#include "game/player/PlacedObjectStorage.h"
#include "game/player/RegisterGamePlayerTypes.h"
#include "game/player/RigidbodyKinematicerScript.h"

void RegisterHeldObjectTypes()
{
    PickupPlaceScript::Register();
    PickablesScript::Register();
    PlacedObjectStorage::Register();
    HandObjectStorage::Register();
    PickupListener::Register();
    PlaceObjCollisionDetector::Register();
    RigidbodyKinematicerScript::Register();
}

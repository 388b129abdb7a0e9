/*
 * Registers the component types of the held-object code with the engine's type registry by calling
 * the Register method of each one in turn; a new component type in this folder needs its own call
 * here.
 */
#include "game/player/RegisterGamePlayerTypes.h"
#include "game/player/held/HandObjectStorage.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PickupListener.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/held/PlaceObjCollisionDetector.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/player/held/RigidbodyKinematicerScript.h"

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

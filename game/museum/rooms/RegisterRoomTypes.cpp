/*
 * Gathers the registration of the museum room types in one call by running each type's own static
 * Register in turn.
 */
#include "game/museum/rooms/RegisterRoomTypes.h"

#include "game/museum/rooms/MuseumRoomUnlockable.h"
#include "game/museum/rooms/MuseumRoomUnlockableData.h"
#include "game/museum/rooms/MuseumUnlockRoomNodeScript.h"
#include "game/museum/rooms/MuseumUnlockSingletonManager.h"
#include "game/museum/rooms/MuseumUnlockSystem.h"
#include "game/museum/rooms/MuseumUnlockUI.h"
#include "game/museum/rooms/MuseumUnlockUIRoomNode.h"
#include "game/museum/rooms/ObjectsToActivateDeactivate.h"
#include "game/museum/rooms/OnTriggerOpenUnlockMuseumUI.h"

// A room type without a line here is not recorded by this call, so a new one needs both its
// include and its Register call added.
void RegisterRoomTypes()
{
    MuseumRoomUnlockableData::Register();
    ObjectsToActivateDeactivate::Register();
    MuseumRoomUnlockable::Register();
    MuseumUnlockSingletonManager::Register();
    MuseumUnlockSystem::Register();
    MuseumUnlockRoomNodeScript::Register();
    MuseumUnlockUIRoomNode::Register();
    MuseumUnlockUI::Register();
    OnTriggerOpenUnlockMuseumUI::Register();
}

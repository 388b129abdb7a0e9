/*
 * Describes one museum room's purchase data to the type registry: currency and price, visitor
 * bonus, tour time, required room ids and open flag. It is registered as a record because the
 * struct is a plain value, held by the unlock manager in a list.
 */
#include "game/museum/rooms/MuseumRoomUnlockableData.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void MuseumRoomUnlockableData::Register()
{
    engine::TypeRegistry::Record<MuseumRoomUnlockableData>("MuseumRoomUnlockableData")
        .Field("roomID", &MuseumRoomUnlockableData::roomID)
        .Field("priceType", &MuseumRoomUnlockableData::priceType)
        .Field("price", &MuseumRoomUnlockableData::price)
        .Field("maxCustAddition", &MuseumRoomUnlockableData::maxCustAddition)
        .Field("avgCustWalkTimeForThisRoom", &MuseumRoomUnlockableData::avgCustWalkTimeForThisRoom)
        .Field("requiredRoomsUnlockedToUnlock", &MuseumRoomUnlockableData::requiredRoomsUnlockedToUnlock)
        .Field("isUnlocked", &MuseumRoomUnlockableData::isUnlocked);
}

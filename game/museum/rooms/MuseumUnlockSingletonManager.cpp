/*
 * Keeps the rooms' open flags for the run, sells rooms and derives the visitor limit and average
 * tour time from the open ones. Load sets the flags from the save, UnlockRoom sets one after a
 * purchase, and both then call RecalculateCustomerCapacity, which hands the results to the spawner
 * and the passive income. Code that changes a flag elsewhere has to call it as well, or those
 * numbers go stale.
 */
#include "game/museum/rooms/MuseumUnlockSingletonManager.h"

#include "engine/content/TypeRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/data/SavedModel.h"
#include "game/interface/PlayerNotices.h"
#include "game/museum/income/MuseumPassiveIncomeManager.h"
#include "game/museum/visitors/CustomerSpawnerScript.h"
#include "game/ui/rewards/RewardGrant.h"

#include <algorithm>

void MuseumUnlockSingletonManager::Register()
{
    auto type = engine::TypeRegistry::Component<MuseumUnlockSingletonManager>("MuseumUnlockSingletonManager");
    SingletonSceneSpecific<MuseumUnlockSingletonManager>::Describe(type);
    type.Field("defaultMaxCust", &MuseumUnlockSingletonManager::defaultMaxCust)
        .Field("unlockableRooms", &MuseumUnlockSingletonManager::unlockableRooms)
        .Field("OnRoomUnlocked", &MuseumUnlockSingletonManager::OnRoomUnlocked)
        .Method("UnlockRoom", &MuseumUnlockSingletonManager::UnlockRoom);
}

void MuseumUnlockSingletonManager::OnSingletonInit()
{
    SingletonSceneSpecific<MuseumUnlockSingletonManager>::OnSingletonInit();
    saveJoin_.Join(SaveParticipantKey::MuseumRooms, this);
}

MuseumRoomUnlockableData* MuseumUnlockSingletonManager::GetRoom(const std::string& roomID)
{
    // as_const selects the const overload, which does the search; without it this function would
    // call itself endlessly.
    return const_cast<MuseumRoomUnlockableData*>(std::as_const(*this).GetRoom(roomID));
}

const MuseumRoomUnlockableData* MuseumUnlockSingletonManager::GetRoom(const std::string& roomID) const
{
    auto found = std::find_if(unlockableRooms.begin(), unlockableRooms.end(),
                              [&](const MuseumRoomUnlockableData& room) { return room.roomID == roomID; });
    // The pointer leads into the vector, so it is valid only until rooms are added or removed.
    return found == unlockableRooms.end() ? nullptr : &*found;
}

bool MuseumUnlockSingletonManager::IsRoomUnlocked(const std::string& roomID) const
{
    const MuseumRoomUnlockableData* room = GetRoom(roomID);
    // An unknown id counts as closed, so a required id that names no room keeps its dependent room
    // from being ready.
    return room && room->isUnlocked;
}

bool MuseumUnlockSingletonManager::IsRoomReadyToUnlock(const MuseumRoomUnlockableData& room) const
{
    // all_of is true for an empty list, so a room without requirements is ready at once.
    return std::all_of(room.requiredRoomsUnlockedToUnlock.begin(), room.requiredRoomsUnlockedToUnlock.end(),
                       [this](const std::string& required) { return IsRoomUnlocked(required); });
}

bool MuseumUnlockSingletonManager::IsRoomReadyToUnlock(const std::string& roomID) const
{
    const MuseumRoomUnlockableData* room = GetRoom(roomID);
    return room && IsRoomReadyToUnlock(*room);
}

bool MuseumUnlockSingletonManager::UnlockRoom(const std::string& roomID)
{
    MuseumRoomUnlockableData* room = GetRoom(roomID);
    if (!room) return false;
    // All checks come before the payment, so a refusal leaves the balance and the flags as they
    // were.
    if (room->isUnlocked) {
        RewardGrant::RefuseForRoom(kAlreadyOpenID);
        return false;
    }
    if (!IsRoomReadyToUnlock(*room)) {
        RewardGrant::RefuseForRoom(kNotReadyID);
        return false;
    }
    GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    // A balance equal to the price is enough: 500 buys a room for 500, 499 does not. A missing
    // game manager is refused in the same way.
    if (!game || game->GetCurrency(room->priceType) < room->price) {
        if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddPopupText(kNotEnoughMoneyID, kMoneyPopupName);
        return false;
    }
    game->AddCurrency(room->priceType, -room->price, false);
    room->isUnlocked = true;
    // The flag must already be set here, since the sum counts open rooms. Listeners of the event
    // below then see the new limit, and the save comes last, after both balance and flag have
    // changed.
    RecalculateCustomerCapacity();
    OnRoomUnlocked.Invoke(roomID);
    if (OfflineDataManager* store = OfflineDataManager::Instance()) store->SaveAllData(true, false, false);
    return true;
}

void MuseumUnlockSingletonManager::RecalculateCustomerCapacity()
{
    // Starting again from the default keeps repeated calls from adding a bonus twice. With a
    // default of 10 and two open rooms adding 0 and 5 with tours of 30 and 60 seconds, the limit
    // is 15 and the average 90 / 2 = 45.
    currMaxCust = defaultMaxCust;
    float tourTimes = 0.0f;
    int open = 0;
    for (const MuseumRoomUnlockableData& room : unlockableRooms) {
        if (!room.isUnlocked) continue;
        currMaxCust += room.maxCustAddition;
        tourTimes += room.avgCustWalkTimeForThisRoom;
        ++open;
    }
    avgCustWalkTime_ = open == 0 ? 0.0f : tourTimes / static_cast<float>(open);
    if (CustomerSpawnerScript::HasInstance()) CustomerSpawnerScript::Instance()->RefreshUnlockedRooms();
    if (!MuseumPassiveIncomeManager::HasInstance()) return;
    MuseumPassiveIncomeManager* income = MuseumPassiveIncomeManager::Instance();
    income->custAvgWalkTime = avgCustWalkTime_;
    income->currCustLimit = currMaxCust;
}

std::vector<std::string> MuseumUnlockSingletonManager::Save() const
{
    std::vector<std::string> ids;
    for (const MuseumRoomUnlockableData& room : unlockableRooms)
        if (room.isUnlocked) ids.push_back(room.roomID);
    return ids;
}

void MuseumUnlockSingletonManager::Load(const std::vector<std::string>& saved)
{
    // Later calls leave the flags alone and just recompute, which passes the values to whichever
    // spawner and income manager exist by then.
    if (!loaded_) {
        loaded_ = true;
        for (const std::string& id : saved)
            if (MuseumRoomUnlockableData* room = GetRoom(id)) room->isUnlocked = true;
        // Even an empty save ends with one open room.
        if (!unlockableRooms.empty()) unlockableRooms.front().isUnlocked = true;
    }
    RecalculateCustomerCapacity();
}

void MuseumUnlockSingletonManager::LoadFrom(const SavedModel& model) { Load(model.unlockedMuseumRoomList); }

void MuseumUnlockSingletonManager::CollectInto(SavedModel& model)
{
    // Before Load the flags do not yet reflect the save, so writing them would replace the
    // player's saved rooms.
    if (loaded_) model.unlockedMuseumRoomList = Save();
}

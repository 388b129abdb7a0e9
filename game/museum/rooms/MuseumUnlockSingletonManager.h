#pragma once
#include "engine/content/EventList.h"
#include "game/core/SingletonSceneSpecific.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/museum/rooms/MuseumRoomUnlockableData.h"

#include <string>
#include <vector>

// The museum's rooms for the whole run: which are open, what the next costs and needs, and how
// many visitors the open rooms allow at once. Reads the saved open rooms once per run and writes
// them back whenever the store collects.
class MuseumUnlockSingletonManager : public SingletonSceneSpecific<MuseumUnlockSingletonManager>, public SaveParticipant {
public:
    // Adds the type to the content registry.
    static void Register();

    // The banner of a purchase of a room that is already open.
    static constexpr const char* kAlreadyOpenID = "museum-room-already-open";
    // The banner of a purchase of a room whose required rooms are not all open.
    static constexpr const char* kNotReadyID = "museum-room-not-ready";
    // The popup text of a purchase without the money.
    static constexpr const char* kNotEnoughMoneyID = "not-enough-money";
    // The popup that shows it.
    static constexpr const char* kMoneyPopupName = "Left Popup Text";

    // Visitors allowed at once with no room bonus.
    int defaultMaxCust = 10;
    // defaultMaxCust plus the bonuses of the open rooms.
    int currMaxCust = 10;
    // Every room; the first is always open.
    std::vector<MuseumRoomUnlockableData> unlockableRooms;
    // Raised with the room's id after a purchase.
    engine::EventList<std::string> OnRoomUnlocked;

    // The first room with the id, or null.
    MuseumRoomUnlockableData* GetRoom(const std::string& roomID);
    // The same, read only.
    const MuseumRoomUnlockableData* GetRoom(const std::string& roomID) const;
    // True when the room exists and is open.
    bool IsRoomUnlocked(const std::string& roomID) const;
    // True when every required id names an existing open room (the room's own state is not read).
    bool IsRoomReadyToUnlock(const MuseumRoomUnlockableData& room) const;
    // False for no room; otherwise as above.
    bool IsRoomReadyToUnlock(const std::string& roomID) const;
    // Buys the room: refused with a banner and the refusal sound when it is open or not ready, with the
    // money popup when the balance is short; otherwise pays, opens it, recomputes the capacity, raises
    // OnRoomUnlocked and saves. True when bought.
    bool UnlockRoom(const std::string& roomID);
    // Recomputes currMaxCust and the average tour time from the open rooms; the scene's visitor spawner takes
    // them, and both go to the passive income.
    void RecalculateCustomerCapacity();
    // The average tour time of the open rooms in seconds (0 with none open).
    float avgCustWalkTime() const { return avgCustWalkTime_; }
    // The ids of the open rooms, in array order.
    std::vector<std::string> Save() const;
    // On the first call of a run, opens the saved rooms and the first room; on every call recomputes the capacity.
    void Load(const std::vector<std::string>& saved);
    // True once Load has run.
    bool isLoaded() const { return loaded_; }

    // Runs in the game manager's load: Load from the model's open rooms.
    void LoadFrom(const SavedModel& model) override;
    // Runs when the store collects: writes the open rooms into the model (not before Load).
    void CollectInto(SavedModel& model) override;

protected:
    // Joins the save participants.
    void OnSingletonInit() override;

private:
    float avgCustWalkTime_ = 0.0f;
    bool loaded_ = false;
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};

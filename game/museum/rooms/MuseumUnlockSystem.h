#pragma once
#include "game/core/scenes/SceneInstance.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/museum/rooms/MuseumRoomUnlockable.h"

#include <string>
#include <vector>

// The rooms of the museum scene: reads the saved open rooms on every load of its scene, switches
// each room's walls, doors and floors once the game manager has loaded, and opens a room's
// objects when the unlock manager reports it bought.
class MuseumUnlockSystem : public SceneInstance<MuseumUnlockSystem>, public SaveParticipant {
public:
    // Adds the type to the content registry.
    static void Register();

    // The scene's rooms; the first is always open.
    std::vector<MuseumRoomUnlockable> unlockableRooms;

    // Marks every room in the list open, then the first room.
    void Load(const std::vector<std::string>& saved);
    // The ids of its open rooms, in array order.
    std::vector<std::string> Save() const;
    // Switches every room's objects to the room's state.
    void ApplyRoomObjects();
    // Marks the room open and switches its objects (an unknown id: nothing).
    void OpenRoom(const std::string& roomID);

    // Runs in the game manager's load: Load from the model's open rooms.
    void LoadFrom(const SavedModel& model) override;

protected:
    // Joins the save participants under its key.
    void OnCreate() override;
    // Runs when the scene starts it: applies the room objects once the game manager has loaded, and
    // follows the purchases of the unlock manager.
    void OnStart() override;

private:
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};

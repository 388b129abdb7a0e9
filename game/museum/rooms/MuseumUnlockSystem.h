#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/museum/rooms/MuseumRoomUnlockable.h"

#include <string>
#include <vector>

namespace engine {
class NavMeshSurface;
}

// The rooms of the museum scene: reads the saved open rooms on every load of its scene, switches
// each room's walls, doors and floors once the game manager has loaded, and opens a room's
// objects when the unlock manager reports it bought; the navigation mesh follows the open rooms.
class MuseumUnlockSystem : public SceneInstance<MuseumUnlockSystem>, public SaveParticipant {
public:
    // Adds the type to the content registry.
    static void Register();

    // The scene's rooms; the first is always open.
    std::vector<MuseumRoomUnlockable> unlockableRooms;
    // The scene's navigation mesh, baked with only the first room open; rebuilt when more are open.
    engine::Ref<engine::NavMeshSurface> navMeshSurface;

    // Marks every room in the list open, then the first room.
    void Load(const std::vector<std::string>& saved);
    // The ids of its open rooms, in array order.
    std::vector<std::string> Save() const;
    // Switches every room's objects to the room's state, then rebuilds the mesh when a further room is open.
    void ApplyRoomObjects();
    // Marks the room open, switches its objects and rebuilds the mesh (an unknown id: nothing).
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

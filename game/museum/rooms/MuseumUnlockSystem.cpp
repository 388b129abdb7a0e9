/*
 * Carries the open rooms over into the scene's objects and navigation mesh. Load sets the flags
 * from the save, ApplyRoomObjects switches the objects once the game manager is ready, and later
 * purchases arrive through OnRoomUnlocked and end in OpenRoom. The mesh is built after the objects
 * are switched, so that it takes in the new layout.
 */
#include "game/museum/rooms/MuseumUnlockSystem.h"

#include "engine/content/TypeRegistry.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/core/GameManager.h"
#include "game/data/SavedModel.h"
#include "game/museum/rooms/MuseumUnlockSingletonManager.h"

#include <algorithm>

void MuseumUnlockSystem::Register()
{
    engine::TypeRegistry::Component<MuseumUnlockSystem>("MuseumUnlockSystem")
        .Field("unlockableRooms", &MuseumUnlockSystem::unlockableRooms)
        .Field("navMeshSurface", &MuseumUnlockSystem::navMeshSurface)
        .Method("OpenRoom", &MuseumUnlockSystem::OpenRoom);
}

void MuseumUnlockSystem::OnCreate()
{
    SceneInstance<MuseumUnlockSystem>::OnCreate();
    saveJoin_.Join(SaveParticipantKey::MuseumRoomSystem, this);
}

void MuseumUnlockSystem::OnStart()
{
    // The callback may run later, so it holds a Ref and tests it before use instead of relying on
    // this object still being there.
    engine::Ref<MuseumUnlockSystem> self(this);
    GameManager::WaitUntilInitialize([self] {
        if (self) self->ApplyRoomObjects();
    });
    if (MuseumUnlockSingletonManager* rooms = MuseumUnlockSingletonManager::Instance())
        rooms->OnRoomUnlocked.AddListener(this, [this](const std::string& roomID) { OpenRoom(roomID); });
}

void MuseumUnlockSystem::Load(const std::vector<std::string>& saved)
{
    // Flags are only ever raised here, and saved ids without a room in this scene are ignored.
    for (MuseumRoomUnlockable& room : unlockableRooms)
        if (std::find(saved.begin(), saved.end(), room.roomID) != saved.end()) room.isUnlocked = true;
    if (!unlockableRooms.empty()) unlockableRooms.front().isUnlocked = true;
}

std::vector<std::string> MuseumUnlockSystem::Save() const
{
    std::vector<std::string> ids;
    for (const MuseumRoomUnlockable& room : unlockableRooms)
        if (room.isUnlocked) ids.push_back(room.roomID);
    return ids;
}

void MuseumUnlockSystem::ApplyRoomObjects()
{
    for (const MuseumRoomUnlockable& room : unlockableRooms) room.objectsAfterRoomUnlocked.Apply(room.isUnlocked);
    // Open, closed, closed gives false and keeps the baked mesh; open, closed, open gives true and
    // rebuilds it. The size test comes first because std::next must not step past the end of an
    // empty list.
    const bool furtherRoomOpen =
        unlockableRooms.size() > 1 && std::any_of(std::next(unlockableRooms.begin()), unlockableRooms.end(),
                                                  [](const MuseumRoomUnlockable& room) { return room.isUnlocked; });
    if (furtherRoomOpen && navMeshSurface) navMeshSurface->BuildNavMesh();
}

void MuseumUnlockSystem::OpenRoom(const std::string& roomID)
{
    bool opened = false;
    // The loop does not stop at the first match, so entries sharing the id all open, while the
    // mesh is still rebuilt just once afterwards.
    for (MuseumRoomUnlockable& room : unlockableRooms) {
        if (room.roomID != roomID) continue;
        room.isUnlocked = true;
        room.objectsAfterRoomUnlocked.Apply(true);
        opened = true;
    }
    if (opened && navMeshSurface) navMeshSurface->BuildNavMesh();
}

void MuseumUnlockSystem::LoadFrom(const SavedModel& model) { Load(model.unlockedMuseumRoomList); }

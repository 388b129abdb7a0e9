/*
 * Keeps one registration list per key, plus a single loader and its loaded flag shared by all
 * keys. A loader calls BeginSceneLoad, pushes the state, then calls MarkSceneLoaded; SceneLoaded
 * stays false in between.
 */
#include "game/interface/SaveParticipants.h"

#include "game/interface/SaveParticipant.h"

#include <array>
#include <cstddef>

namespace {

struct Registry {
    std::array<RegistrationList<SaveParticipant>, static_cast<std::size_t>(SaveParticipantKey::Count)> byKey;
    const SaveParticipant* loader = nullptr;
    bool loaded = false;
};

// Never destroyed, so participants may leave it at exit in any order.
Registry& registry()
{
    static auto* instance = new Registry();
    return *instance;
}

// Count only sizes the array; passing it as a key makes at() throw.
RegistrationList<SaveParticipant>& Slot(SaveParticipantKey key) { return registry().byKey.at(static_cast<std::size_t>(key)); }

} // namespace

void SaveParticipants::Handle::Join(SaveParticipantKey key, SaveParticipant* participant)
{
    // The base Join would run only the base Leave, which does not reset the loader state.
    Leave();
    RegistrationList<SaveParticipant>::Handle::Join(Slot(key), participant);
}

void SaveParticipants::Handle::Leave()
{
    // Must run before the base Leave, which nulls implementation().
    if (implementation() && registry().loader == implementation()) {
        registry().loader = nullptr;
        registry().loaded = false;
    }
    RegistrationList<SaveParticipant>::Handle::Leave();
}

SaveParticipant* SaveParticipants::Find(SaveParticipantKey key) { return Slot(key).Current(); }

void SaveParticipants::BeginSceneLoad(const SaveParticipant* loader)
{
    registry().loader = loader;
    registry().loaded = false;
}

void SaveParticipants::MarkSceneLoaded(const SaveParticipant* loader)
{
    // A loader that was replaced meanwhile cannot mark its successor's scene as loaded.
    if (loader && registry().loader == loader) registry().loaded = true;
}

bool SaveParticipants::SceneLoaded() { return registry().loaded; }

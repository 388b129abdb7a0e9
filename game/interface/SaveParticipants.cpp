#include "game/interface/SaveParticipants.h"

#include <array>
#include <cstddef>

namespace {

struct Registry {
    std::array<SaveParticipant*, static_cast<std::size_t>(SaveParticipantKey::Count)> byKey{};
    const SaveParticipant* loader = nullptr;
    bool loaded = false;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

SaveParticipant*& Slot(SaveParticipantKey key) { return registry().byKey.at(static_cast<std::size_t>(key)); }

void DropLoader(const SaveParticipant* participant)
{
    if (registry().loader != participant) return;
    registry().loader = nullptr;
    registry().loaded = false;
}

} // namespace

void SaveParticipants::Join(SaveParticipantKey key, SaveParticipant* participant) { Slot(key) = participant; }

void SaveParticipants::Leave(SaveParticipantKey key, const SaveParticipant* participant)
{
    if (Slot(key) == participant) Slot(key) = nullptr;
    DropLoader(participant);
}

void SaveParticipants::LeaveAll(const SaveParticipant* participant)
{
    for (SaveParticipant*& slot : registry().byKey)
        if (slot == participant) slot = nullptr;
    DropLoader(participant);
}

SaveParticipant* SaveParticipants::Find(SaveParticipantKey key) { return Slot(key); }

void SaveParticipants::BeginSceneLoad(const SaveParticipant* loader)
{
    registry().loader = loader;
    registry().loaded = false;
}

void SaveParticipants::MarkSceneLoaded(const SaveParticipant* loader)
{
    if (loader && registry().loader == loader) registry().loaded = true;
}

bool SaveParticipants::SceneLoaded() { return registry().loaded; }

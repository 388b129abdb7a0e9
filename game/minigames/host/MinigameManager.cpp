/*
 * Turns colliders off for a played minigame and puts their recorded states back when it stops.
 * MinigamePlayed fills one list of saved states per minigame id and a shared list for the general
 * colliders. MinigameStopPlayed replays the id's own list, and the shared one only when no other
 * id is left.
 */
#include "game/minigames/host/MinigameManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/Collider.h"

#include <algorithm>

void MinigameManager::SwitchOff(const std::vector<engine::Ref<engine::Collider>>& colliders, std::vector<Saved>& into)
{
    for (const engine::Ref<engine::Collider>& collider : colliders) {
        if (!collider) continue;
        // A collider listed twice keeps the state it had before the first switch.
        const bool known = std::any_of(into.begin(), into.end(), [&](const Saved& s) { return s.collider == collider; });
        // The state is read before the switch below; read afterwards, it would be saved as off.
        if (!known) into.push_back({collider, collider->enabled()});
        collider->SetEnabled(false);
    }
}

void MinigameManager::Restore(const std::vector<Saved>& saved)
{
    for (const Saved& s : saved)
        if (s.collider) s.collider->SetEnabled(s.enabled);
}

void MinigameManager::MinigamePlayed(MinigameID id)
{
    if (played_.contains(id)) return;
    // Read before played_[id] inserts an entry, because from then on the map is not empty.
    const bool first = played_.empty();
    std::vector<Saved>& own = played_[id];
    auto record = std::find_if(minigames.begin(), minigames.end(), [id](const MinigameObjectDisabler& m) { return m.minigameID == id; });
    if (record != minigames.end()) SwitchOff(record->objectToDisable, own);
    if (first) general_.clear();
    // When a second minigame starts, general_ already holds these colliders, so their first
    // recorded states are kept.
    SwitchOff(generalInteractions, general_);
}

void MinigameManager::MinigameStopPlayed(MinigameID id)
{
    auto it = played_.find(id);
    if (it == played_.end()) return;
    Restore(it->second);
    played_.erase(it);
    if (!played_.empty()) return;
    Restore(general_);
    general_.clear();
}

void MinigameManager::Register()
{
    MinigameObjectDisabler::Register();
    engine::TypeRegistry::Component<MinigameManager>("MinigameManager")
        .Field("minigames", &MinigameManager::minigames)
        .Field("generalInteractions", &MinigameManager::generalInteractions);
}

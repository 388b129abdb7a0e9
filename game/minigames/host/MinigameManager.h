#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/minigames/host/MinigameID.h"
#include "game/minigames/host/MinigameObjectDisabler.h"

#include <map>
#include <vector>

namespace engine {
class Collider;
}

// The scene's minigame host: while a minigame is played, its own colliders and the scene's general
// interaction colliders are off; when it stops, each is given back the state it had before.
class MinigameManager : public SceneInstance<MinigameManager> {
public:
    // Adds the type to the content registry.
    static void Register();

    // One record per minigame of the scene; the first record of an id counts.
    std::vector<MinigameObjectDisabler> minigames;
    // Off during any minigame.
    std::vector<engine::Ref<engine::Collider>> generalInteractions;

    // Switches off the minigame's colliders and the general ones, remembering how each was; nothing more
    // while that minigame is already played.
    void MinigamePlayed(MinigameID id);
    // Gives the minigame's colliders back their state from before it began, and the general ones once no
    // other minigame is played; a destroyed collider is skipped, and a minigame not played changes nothing.
    void MinigameStopPlayed(MinigameID id);
    // True while the minigame is played.
    bool IsPlayed(MinigameID id) const { return played_.contains(id); }

private:
    struct Saved {
        engine::Ref<engine::Collider> collider;
        bool enabled = true;
    };
    // Turns the colliders off and appends their earlier states.
    static void SwitchOff(const std::vector<engine::Ref<engine::Collider>>& colliders, std::vector<Saved>& into);
    // Gives each remembered collider its state back.
    static void Restore(const std::vector<Saved>& saved);

    // The earlier states of each played minigame's own colliders.
    std::map<MinigameID, std::vector<Saved>> played_;
    // The earlier states of the general colliders, while any minigame is played.
    std::vector<Saved> general_;
};

#pragma once
#include "engine/core/Ref.h"
#include "game/minigames/host/MinigameID.h"

#include <vector>

namespace engine {
class Collider;
}

// The colliders one minigame switches off while it is played.
struct MinigameObjectDisabler {
    // Adds the type (and MinigameID) to the content registry.
    static void Register();

    // The minigame this record belongs to.
    MinigameID minigameID = MinigameID::MinigameFishing;
    // Switched off while that minigame is played.
    std::vector<engine::Ref<engine::Collider>> objectToDisable;
};

#pragma once
#include "game/core/audio/AudioClass.h"

// A sound of fishing, played on the fishing system's own sources.
struct FishingAudio {
    // Only its clip is used.
    AudioClass clip;
    // Plays on as the source's looping clip instead of once.
    bool loop = false;
};

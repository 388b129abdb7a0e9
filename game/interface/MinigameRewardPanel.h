#pragma once
#include "game/interface/Registration.h"

// The minigame reward panel of the HUD as interaction targeting closes it and the screens' load
// step sets it up; the panel registers itself while it lives.
class MinigameRewardPanel : public Registration<MinigameRewardPanel> {
public:
    virtual ~MinigameRewardPanel() = default;
    // Runs at the screens' step of the game manager's load; sets the panel's icons up (default: nothing).
    virtual void Initialize() {}
    // Plays the panel's close animation.
    virtual void AnimClose() = 0;
};

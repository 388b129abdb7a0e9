#pragma once
#include "game/interface/Registration.h"

// The minigame reward panel of the HUD as interaction targeting closes it; the panel registers
// itself while it lives.
class MinigameRewardPanel : public Registration<MinigameRewardPanel> {
public:
    virtual ~MinigameRewardPanel() = default;
    // Plays the panel's close animation.
    virtual void AnimClose() = 0;
};

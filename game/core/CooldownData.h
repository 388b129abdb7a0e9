#pragma once
#include <string>

// One named cooldown: its length and how far it has run.
struct CooldownData {
    // The name, e.g. "fishing".
    std::string cooldownID;
    // Length in seconds.
    float cooldownDur = 0.0f;
    // Seconds run so far, counting up from 0.
    float timer = 0.0f;
    // The cooldown has run out (the reward it guards is available again).
    bool isCooldownDone = false;
};

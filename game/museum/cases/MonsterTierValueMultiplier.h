#pragma once

// The value multiplier of one monster tier.
struct MonsterTierValueMultiplier {
    // The tier, 1 to 5.
    int tier = 0;
    // Multiplies the summed values of a monster of that tier.
    float multiplier = 1.0f;
};

#pragma once

// One fighter's current numbers.
struct MonsterBattleStats {
    // Health left.
    float health = 0.0f;
    // Damage of one hit.
    float atk = 0.0f;
    // Action-bar units per second.
    float speed = 0.0f;
    // Percent chance of evading a hit.
    float evasion = 0.0f;

    MonsterBattleStats() = default;
    // The four numbers in order.
    MonsterBattleStats(float health_, float atk_, float speed_, float evasion_)
        : health(health_), atk(atk_), speed(speed_), evasion(evasion_)
    {
    }
};

#pragma once

// The base numbers of a fighter of one tier.
struct MonsterBattleBaseStats {
    // The tier, a label for the author: rows are found by position.
    int tier = 0;
    // Health at the start of a battle.
    float health = 0.0f;
    // Damage of one hit.
    float atk = 0.0f;
    // Action-bar units per second.
    float speed = 0.0f;
    // Percent chance of evading a hit.
    float evasion = 0.0f;
};

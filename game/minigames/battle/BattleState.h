#pragma once

// Where a battle stands.
enum class BattleState {
    // No battle.
    Idle = 0,
    // The bars stand still for the start delay.
    Starting = 1,
    // The bars fill.
    Running = 2,
    // An attack plays out; the bars stand still.
    Attacking = 3,
    // A side has won; the banner shows.
    Result = 4,
    // The screen fades back to the player.
    Fading = 5,
};

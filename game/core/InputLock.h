#pragma once

// What an owner can hold on the player's input (GameInputManager): the Part's eight flags, the
// player's movement, look and cursor, and the pause of the game's time.
enum class InputLock {
    TimelineCutscene,
    DialogueCutscene,
    Dead,
    UIPanel,
    EscapeDisabled,
    ClaimRewardPanel,
    HUDDisabled,
    TopRightBtnsDisabled,
    Movement,
    Look,
    Cursor,
    Pause,
};

// The number of locks.
inline constexpr int kInputLockCount = static_cast<int>(InputLock::Pause) + 1;

#pragma once

namespace engine {

// The mouse cursor as the game wants it: locked to the window for looking around, or free.
// The window front end applies it (a locked cursor puts the mouse in relative mode).
class Cursor {
public:
    // How the cursor is held.
    enum class LockMode { None, Locked, Confined };

    // The lock mode (None until the game sets one).
    static LockMode lockState();
    // Sets the lock mode.
    static void SetLockState(LockMode mode);
    // True while the cursor is drawn.
    static bool visible();
    // Shows or hides the cursor.
    static void SetVisible(bool visible);
};

} // namespace engine

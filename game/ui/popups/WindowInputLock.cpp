/*
 * Holds input locks for a window, with this object as the holder, from Take until Restore.
 */
#include "game/ui/popups/WindowInputLock.h"

#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"

namespace {

constexpr auto kWindowLocks = {InputLock::Movement, InputLock::Look, InputLock::Cursor, InputLock::Pause};

} // namespace

void WindowInputLock::Take(bool lockInputAndPause)
{
    // Releases earlier locks first, so Take(true) followed by Take(false) leaves only
    // EscapeDisabled held.
    Restore();
    shown_ = true;
    GameInputManager::SetHeld({InputLock::EscapeDisabled}, this, true);
    if (lockInputAndPause && GameManager::HasInstance()) GameInputManager::SetHeld(kWindowLocks, this, true);
}

void WindowInputLock::Restore()
{
    shown_ = false;
    GameInputManager::SetHeld({InputLock::EscapeDisabled}, this, false);
    // Releases these even if Take left them out, as that choice is not stored.
    GameInputManager::SetHeld(kWindowLocks, this, false);
}

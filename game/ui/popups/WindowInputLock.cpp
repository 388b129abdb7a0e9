#include "game/ui/popups/WindowInputLock.h"

#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"

namespace {

constexpr InputLock kWindowLocks[] = {InputLock::Movement, InputLock::Look, InputLock::Cursor, InputLock::Pause};

} // namespace

void WindowInputLock::Take(bool lockInputAndPause)
{
    if (!lockInputAndPause || !GameManager::HasInstance()) {
        Restore();
        return;
    }
    GameInputManager* locks = GameInputManager::Instance();
    for (InputLock lock : kWindowLocks) locks->Hold(lock, this);
}

void WindowInputLock::Restore()
{
    if (!GameInputManager::HasInstance()) return;
    GameInputManager* locks = GameInputManager::Instance();
    for (InputLock lock : kWindowLocks) locks->Release(lock, this);
}

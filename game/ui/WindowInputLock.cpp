/*
 * Freezes play while a popup window is open and undoes it on close. Take stores the time scale
 * before zeroing it and Restore writes that number back, so each Take needs its own Restore on the
 * same object.
 */
#include "game/ui/WindowInputLock.h"

#include "engine/core/Time.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/interface/PlayerControls.h"

namespace {

void SetControls(bool playing)
{
    if (PlayerControls* player = PlayerControls::Registered()) {
        player->SetCursor(!playing);
        player->SetLook(playing);
        player->SetPlayerCanMove(playing);
    }
}

} // namespace

void WindowInputLock::Take(bool lockInputAndPause)
{
    // Recorded even when nothing gets locked, since Restore writes it back regardless. A window
    // opened over a paused one records 0 and closes back to 0.
    timeScale_ = engine::Time::timeScale();
    if (!lockInputAndPause || !GameManager::HasInstance()) return;
    SetControls(false);
    engine::Time::SetTimeScale(0.0f);
}

void WindowInputLock::Restore()
{
    engine::Time::SetTimeScale(timeScale_);
    // A screen, the claim panel or a dialogue beneath the window keeps the controls.
    if (GameInputManager::HasInstance()) {
        const GameInputManager* flags = GameInputManager::Instance();
        if (flags->IsInUIPanel() || flags->IsInClaimRewardPanel() || flags->IsInDialogueCutscene()) return;
    }
    SetControls(true);
}

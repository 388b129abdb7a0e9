#pragma once
#include "game/core/InputLock.h"
#include "game/core/scenes/SceneInstance.h"

#include <array>
#include <initializer_list>
#include <vector>

// The scene's record of what blocks normal play: open screens, cutscenes, death, hidden HUD parts,
// the player's controls and the pause. Each lock is held by owners (a stable pointer each) and reads
// true while any owner holds it, so one owner letting go never frees another's lock. A screen or a
// dialogue also holds the movement, look, cursor and HUD locks for its owner, a timeline the HUD.
// The Part's setters hold and release under one content owner, the manager itself.
class GameInputManager : public SceneInstance<GameInputManager> {
public:
    // Adds the type to the content registry.
    static void Register();

    // Holds the lock (and the locks it brings) for the owner; holding twice is holding once.
    void Hold(InputLock lock, const void* owner);
    // Lets the owner's hold on the lock (and the locks it brings) go; others' holds stay.
    void Release(InputLock lock, const void* owner);
    // In the scene's manager, holds (or lets go of) each lock for the owner; letting go makes no manager.
    static void SetHeld(std::initializer_list<InputLock> locks, const void* owner, bool held);
    // True while any owner holds the lock.
    bool IsHeld(InputLock lock) const { return !holders_[Index(lock)].empty(); }
    // True while an owner other than the given one holds the lock.
    bool IsHeldByOther(InputLock lock, const void* owner) const;
    // True while nothing stops the player's own actions: no cutscene, screen, hidden HUD or movement lock.
    bool MayPlayerAct() const;
    // True while nothing holds the look.
    bool MayPlayerLook() const { return !IsHeld(InputLock::Look); }

    // True while a timeline cutscene runs.
    bool IsInTimelineCutscene() const { return IsHeld(InputLock::TimelineCutscene); }
    // Holds (or releases) the timeline lock and the HUD for content.
    void SetIsInTimelineCutscene(bool value) { SetForContent(InputLock::TimelineCutscene, value); }
    // True while a dialogue runs.
    bool IsInDialogueCutscene() const { return IsHeld(InputLock::DialogueCutscene); }
    // Holds (or releases) the dialogue lock with the player's controls and the HUD for content.
    void SetIsInDialogueCutscene(bool value) { SetForContent(InputLock::DialogueCutscene, value); }
    // True while the player is dead.
    bool IsInDead() const { return IsHeld(InputLock::Dead); }
    // Holds (or releases) the dead lock for content.
    void SetIsInDead(bool value) { SetForContent(InputLock::Dead, value); }
    // True while a screen or panel is open.
    bool IsInUIPanel() const { return IsHeld(InputLock::UIPanel); }
    // Holds (or releases) the screen lock with the player's controls and the HUD for content.
    void SetIsInUIPanel(bool value) { SetForContent(InputLock::UIPanel, value); }
    // True while the escape key is blocked.
    bool IsEscapeDisabled() const { return IsHeld(InputLock::EscapeDisabled); }
    // Holds (or releases) the escape lock for content.
    void SetIsEscapeDisabled(bool value) { SetForContent(InputLock::EscapeDisabled, value); }
    // True while the reward-claim panel is open.
    bool IsInClaimRewardPanel() const { return IsHeld(InputLock::ClaimRewardPanel); }
    // Holds (or releases) the claim-panel lock for content.
    void SetIsInClaimRewardPanel(bool value) { SetForContent(InputLock::ClaimRewardPanel, value); }
    // True while the HUD is hidden.
    bool IsHUDDisabled() const { return IsHeld(InputLock::HUDDisabled); }
    // Holds (or releases) the HUD lock for content; the HUD panel shows while nobody holds it.
    void SetIsHUDDisabled(bool value) { SetForContent(InputLock::HUDDisabled, value); }
    // True while the top-right buttons are hidden.
    bool IsTopRightBtnsDisabled() const { return IsHeld(InputLock::TopRightBtnsDisabled); }
    // Holds (or releases) the top-right lock for content; the buttons show while nobody holds it.
    void SetIsTopRightBtnsDisabled(bool value) { SetForContent(InputLock::TopRightBtnsDisabled, value); }

protected:
    // Runs when the scene's manager is destroyed: a pause it held ends with it.
    void OnDestroyed() override;

private:
    static int Index(InputLock lock) { return static_cast<int>(lock); }
    static std::vector<InputLock> WithBrought(InputLock lock);
    void SetForContent(InputLock lock, bool value);
    void Apply(InputLock lock) const;

    std::array<std::vector<const void*>, kInputLockCount> holders_;
};

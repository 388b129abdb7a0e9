#pragma once
#include "game/core/SceneInstance.h"

// The scene's record of what blocks normal play: open screens, cutscenes, death, hidden HUD parts.
// Entering a screen or a dialogue also shows the cursor, stops look and movement and hides the HUD;
// leaving it reverses all four.
class GameInputManager : public SceneInstance<GameInputManager> {
public:
    // Adds the type to the content registry.
    static void Register();
    // True while a timeline cutscene runs.
    bool IsInTimelineCutscene() const { return isInTimelineCutscene_; }
    // Stores the flag and hides (or shows) the HUD with it.
    void SetIsInTimelineCutscene(bool value);
    // True while a dialogue runs.
    bool IsInDialogueCutscene() const { return isInDialogueCutscene_; }
    // Stores the flag and enters (or leaves) the blocking mode.
    void SetIsInDialogueCutscene(bool value);
    // True while the player is dead.
    bool IsInDead() const { return isInDead_; }
    // Stores the flag.
    void SetIsInDead(bool value) { isInDead_ = value; }
    // True while a screen or panel is open.
    bool IsInUIPanel() const { return isInUIPanel_; }
    // Stores the flag and enters (or leaves) the blocking mode.
    void SetIsInUIPanel(bool value);
    // True while the escape key is blocked.
    bool IsEscapeDisabled() const { return isEscapeDisabled_; }
    // Stores the flag.
    void SetIsEscapeDisabled(bool value) { isEscapeDisabled_ = value; }
    // True while the reward-claim panel is open.
    bool IsInClaimRewardPanel() const { return isInClaimRewardPanel_; }
    // Stores the flag.
    void SetIsInClaimRewardPanel(bool value) { isInClaimRewardPanel_ = value; }
    // True while the HUD is hidden.
    bool IsHUDDisabled() const { return isHUDDisabled_; }
    // Stores the flag and hides (or shows) the screen manager's HUD panel.
    void SetIsHUDDisabled(bool value);
    // True while the top-right buttons are hidden.
    bool IsTopRightBtnsDisabled() const { return isTopRightBtnsDisabled_; }
    // Stores the flag and hides (or shows) the screen manager's top-right buttons.
    void SetIsTopRightBtnsDisabled(bool value);

private:
    void SetBlockingMode(bool value);

    bool isInTimelineCutscene_ = false;
    bool isInDialogueCutscene_ = false;
    bool isInDead_ = false;
    bool isInUIPanel_ = false;
    bool isEscapeDisabled_ = false;
    bool isInClaimRewardPanel_ = false;
    bool isHUDDisabled_ = false;
    bool isTopRightBtnsDisabled_ = false;
};

#pragma once

// What a popup window found when it opened, so that closing it restores exactly that: the time
// scale, and whether the player's controls were already taken by a screen, a panel or a dialogue.
class WindowInputLock {
public:
    // Records the state now; with lockInputAndPause, then shows the cursor, stops look, movement and time.
    void Take(bool lockInputAndPause);
    // Puts back the time scale recorded; gives the controls back only when nothing beneath holds them.
    void Restore();

private:
    float timeScale_ = 1.0f;
};

#pragma once

// The input locks of one popup window, held with the window's lock as the owner: showing the window
// again holds nothing twice, and closing it lets go only of its own holds, so a screen, a panel or a
// dialogue beneath keeps the controls and the pause it holds. While shown the window holds Escape,
// which it answers itself, so nothing beneath it closes or opens.
class WindowInputLock {
public:
    // Holds Escape; with lockInputAndPause (in a scene with a game manager) also the player's
    // movement, look, cursor and the pause.
    void Take(bool lockInputAndPause);
    // Lets go of what Take held.
    void Restore();
    // True from Take until Restore.
    bool IsShown() const { return shown_; }

private:
    bool shown_ = false;
};

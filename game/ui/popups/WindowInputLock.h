#pragma once

// The input lock and pause of one popup window, held with the window's lock as the owner: showing
// the window again holds nothing twice, and closing it lets go only of its own holds, so a screen,
// a panel or a dialogue beneath keeps the controls and the pause it holds.
class WindowInputLock {
public:
    // With lockInputAndPause (in a scene with a game manager) holds the player's movement, look, cursor
    // and the pause; without, lets go of them.
    void Take(bool lockInputAndPause);
    // Lets go of what Take held.
    void Restore();
};

#pragma once

// Switches of the developer tools. The build's developer setting (QUORVIX_DEVELOPER_TOOLS, off by
// default) gives their value; a player build has them all off.
class DeveloperSettings {
public:
    // True when the cheat panel may exist.
    static bool cheatPanel();
    // Allows or forbids the cheat panel for the rest of the run (tests and tools).
    static void SetCheatPanel(bool allowed);
};

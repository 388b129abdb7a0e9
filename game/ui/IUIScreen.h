#pragma once

// A full screen that the screen manager opens one at a time.
class IUIScreen {
public:
    virtual ~IUIScreen() = default;

    // Shows the screen with its open animation.
    virtual void OpenMenu() = 0;
    // Hides the screen with its close animation.
    virtual void CloseMenu() = 0;
    // The close button's handler: asks the screen manager to close the open screen.
    virtual void CloseUI() = 0;
};

#pragma once
#include "engine/content/TypeBuilder.h"

#include <string>

// A full screen that the screen manager opens one at a time. It carries its own options and is
// listed with UIScreenRegistry from its construction to its destruction, so that a closed screen
// on an inactive object can still be opened by its key.
class IUIScreen {
public:
    IUIScreen();
    IUIScreen(const IUIScreen&) = delete;
    IUIScreen& operator=(const IUIScreen&) = delete;
    virtual ~IUIScreen();

    // The key the screen manager opens it by; empty: opened by no key.
    std::string screenKey;
    // True when the game pauses while the screen is open.
    bool pausesGame = true;
    // True when the escape key is blocked while the screen is open.
    bool blocksEscape = false;
    // True when it opens over an open screen and closing it returns there.
    bool opensOverScreen = false;
    // The sound played as it opens; empty: none.
    std::string openSound;

    // Shows the screen with its open animation.
    virtual void OpenMenu() = 0;
    // Hides the screen with its close animation.
    virtual void CloseMenu() = 0;
    // The close button's handler: asks the screen manager to close the open screen.
    virtual void CloseUI() = 0;
    // Runs when the screen manager closes it, before CloseMenu.
    virtual void OnScreenClosing() {}
    // Runs at the screens' step of the game manager's load.
    virtual void InitialiseScreen() {}

    // Adds the options to a screen type's content fields.
    template <class T> static void Describe(engine::TypeBuilder<T>& type)
    {
        type.Field("screenKey", &IUIScreen::screenKey)
            .Field("pausesGame", &IUIScreen::pausesGame)
            .Field("blocksEscape", &IUIScreen::blocksEscape)
            .Field("opensOverScreen", &IUIScreen::opensOverScreen)
            .Field("openSound", &IUIScreen::openSound);
    }
};

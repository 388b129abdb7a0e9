/*
 * Ties a screen's listing in the registry to its object's lifetime.
 */
#include "game/ui/screens/IUIScreen.h"

#include "game/ui/screens/UIScreenRegistry.h"

IUIScreen::IUIScreen() { UIScreenRegistry::Join(this); }

IUIScreen::~IUIScreen() { UIScreenRegistry::Leave(this); }

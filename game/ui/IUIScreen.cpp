/*
 * Joins each screen to UIScreenRegistry on construction and removes it on destruction.
 */
#include "game/ui/IUIScreen.h"

#include "game/ui/UIScreenRegistry.h"

IUIScreen::IUIScreen() { UIScreenRegistry::Join(this); }

IUIScreen::~IUIScreen() { UIScreenRegistry::Leave(this); }

/*
 * Keeps one flag for the whole program, started from the build macro and changeable at run time.
 */
#include "game/core/cheats/DeveloperSettings.h"

#ifndef QUORVIX_DEVELOPER_TOOLS
#define QUORVIX_DEVELOPER_TOOLS 0
#endif

namespace {
bool cheatPanelAllowed = QUORVIX_DEVELOPER_TOOLS != 0;
}

bool DeveloperSettings::cheatPanel() { return cheatPanelAllowed; }

void DeveloperSettings::SetCheatPanel(bool allowed) { cheatPanelAllowed = allowed; }

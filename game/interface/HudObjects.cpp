/*
 * Keeps one unowned pointer to the HUD in use; a later Register replaces it.
 */
#include "game/interface/HudObjects.h"

namespace {

HudObjects* registered = nullptr;

} // namespace

void HudObjects::Register(HudObjects* hud) { registered = hud; }

void HudObjects::Unregister(const HudObjects* hud)
{
    // A HUD that was already replaced must not clear its successor.
    if (registered == hud) registered = nullptr;
}

HudObjects* HudObjects::Registered() { return registered; }

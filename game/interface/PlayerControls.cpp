/*
 * Keeps one unowned pointer to the controls in use, replaced by each Register.
 */
#include "game/interface/PlayerControls.h"

namespace {

PlayerControls* registered = nullptr;

} // namespace

void PlayerControls::Register(PlayerControls* controls) { registered = controls; }

void PlayerControls::Unregister(const PlayerControls* controls)
{
    // Compared first, so controls leaving late do not remove newer ones.
    if (registered == controls) registered = nullptr;
}

PlayerControls* PlayerControls::Registered() { return registered; }

#pragma once
#include "game/interface/Registration.h"

// The player's cursor, look and movement as the layers beneath the player reach them. The player
// facade implements it and registers itself while it lives.
class PlayerControls : public Registration<PlayerControls> {
public:
    virtual ~PlayerControls() = default;

    // Shows and frees the cursor (true) or hides and locks it (false).
    virtual void SetCursor(bool visible) = 0;
    // Allows looking around.
    virtual void SetLook(bool canLook) = 0;
    // Allows moving and jumping.
    virtual void SetPlayerCanMove(bool canMove) = 0;
    // Shows or hides the player's own HUD (crosshair, hotbar, icons).
    virtual void SetHudVisible(bool visible) = 0;
};

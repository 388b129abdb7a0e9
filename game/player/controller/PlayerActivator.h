#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Trekkor {

class Player;

// Switches the whole first-person controller on or off.
class PlayerActivator : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // When unset, the controller is switched off as this is created.
    bool activeOnAwake = true;

    // Switches the controller on.
    void Activate() { SetActivate(true); }
    // Switches the controller off.
    void Deactivate() { SetActivate(false); }
    // Shows or hides the weapon and camera roots and enables or disables the player's parts.
    void SetActivate(bool active);

protected:
    void OnCreate() override;

private:
    engine::Ref<Player> player_;
};

} // namespace Trekkor

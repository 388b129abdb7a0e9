#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Trekkor {

class Player;

// Switches the whole first-person controller on or off.
class PlayerActivator : public engine::Behaviour {
public:
    bool activeOnAwake = true;

    void Activate() { SetActivate(true); }
    void Deactivate() { SetActivate(false); }
    void SetActivate(bool active);

protected:
    void OnCreate() override;

private:
    engine::Ref<Player> player_;
    static const bool registered_;
};

} // namespace Trekkor

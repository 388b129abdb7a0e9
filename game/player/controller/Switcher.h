#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Trekkor::Extras {

class InteractReceiver;

// A switch used through its interaction receiver: every use switches on, or each use toggles.
class Switcher : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // OnOn: every use switches on; OnOff: each use toggles.
    enum class SwitchState { OnOn = 0, OnOff = 1 };

    // How uses switch.
    SwitchState type = SwitchState::OnOn;
    // Seconds between two uses.
    float cooldown = 1.0f;
    // Seconds from a switch to its events.
    float eventDelay = 0.25f;
    // The first use deactivates the switch.
    bool disableOnSwitch = false;
    // A toggle starts switched on (every-use switches always start on).
    bool onByDefault = false;
    // Raised with the new state when the events run.
    engine::Event<bool> OnPress;
    // A toggle runs the events of its starting state at start.
    bool initialEvents = false;
    // Run when switched on.
    engine::EventList<> EventOn;
    // Run when a toggle switches off.
    engine::EventList<> EventOff;

    // True while uses are accepted.
    bool active() const { return active_; }
    // Accepts or refuses uses (enabling or disabling the receiver).
    void SetActive(bool value);
    // True while switched on.
    bool state() const { return state_; }

    // A use: switches on or toggles, unless inactive or cooling down.
    void Interact();
    // Sets the state; its events follow after eventDelay.
    void SetState(bool value);
    // Raises OnPress and runs EventOn, or EventOff for a toggle switched off.
    void InvokeEvents();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool active_ = true;
    engine::Ref<InteractReceiver> receiver_;
    bool state_ = false;
    double nextSwitchTime_ = 0.0;
};

} // namespace Trekkor::Extras

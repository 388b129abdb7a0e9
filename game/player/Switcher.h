/*
 * Declares a component that keeps its on/off state apart from its active flag, and pairs a
 * code-side press event carrying a bool with two argument-free event lists, one for each
 * direction.
 */
#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Trekkor::Extras {

// A forward declaration is enough for the Ref member below; code that calls into the receiver must
// include its full header.
class InteractReceiver;

// A switch used through its interaction receiver: every use switches on, or each use toggles.
class Switcher : public engine::Behaviour {
public:
    enum class SwitchState { OnOn = 0, OnOff = 1 };

    SwitchState type = SwitchState::OnOn;
    float cooldown = 1.0f;
    float eventDelay = 0.25f;
    bool disableOnSwitch = false;
    bool onByDefault = false;
    engine::Event<bool> OnPress;
    bool initialEvents = false;
    engine::EventList<> EventOn;
    engine::EventList<> EventOff;

    bool active() const { return active_; }
    void SetActive(bool value);
    bool state() const { return state_; }

    void Interact();
    void SetState(bool value);
    void InvokeEvents();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool active_ = true;
    engine::Ref<InteractReceiver> receiver_;
    bool state_ = false;
    double nextSwitchTime_ = 0.0;
    static const bool registered_;
};

} // namespace Trekkor::Extras

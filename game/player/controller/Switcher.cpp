/*
 * Turns uses into a state change and, after a delay, into events. Interact applies the active flag
 * and the cooldown and then calls SetState, which can also be called directly and checks neither.
 * The events read the state when they run, not when they were scheduled.
 */
#include "game/player/controller/Switcher.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/InteractReceiver.h"

namespace Trekkor::Extras {

void Switcher::OnCreate() { receiver_ = GetComponent<InteractReceiver>(); }

void Switcher::OnStart()
{
    state_ = true;
    if (type != SwitchState::OnOff) return;
    state_ = onByDefault;
    // Runs at once, without eventDelay.
    if (initialEvents) InvokeEvents();
}

void Switcher::SetActive(bool value)
{
    active_ = value;
    if (receiver_) receiver_->SetEnabled(value);
}

void Switcher::Interact()
{
    if (!active_ || engine::Time::time() < nextSwitchTime_) return;
    nextSwitchTime_ = engine::Time::time() + cooldown;
    // Refusing further uses does not hold back this one, since SetState ignores the active flag.
    if (disableOnSwitch) SetActive(false);
    SetState(type == SwitchState::OnOff ? !state_ : true);
}

void Switcher::SetState(bool value)
{
    state_ = value;
    // With a delay of 0.25, switching on at 0 and off at 0.1 raises off twice; a cooldown no
    // shorter than the delay keeps uses apart.
    Utils::GameUtils::DelayedCall(this, eventDelay, [self = engine::Ref<Switcher>(this)] {
        if (self) self->InvokeEvents();
    });
}

void Switcher::InvokeEvents()
{
    OnPress.Raise(state_);
    // An every-use switch set to false raises OnPress alone.
    if (state_) EventOn.Invoke();
    else if (type == SwitchState::OnOff) EventOff.Invoke();
}

void Switcher::Register()
{
    engine::TypeRegistry::Enum<SwitchState>({{"OnOn", 0}, {"OnOff", 1}});
    engine::TypeRegistry::Component<Switcher>("Trekkor::Extras::Switcher")
        .Field("type", &Switcher::type)
        .Field("cooldown", &Switcher::cooldown)
        .Field("eventDelay", &Switcher::eventDelay)
        .Field("disableOnSwitch", &Switcher::disableOnSwitch)
        .Field("onByDefault", &Switcher::onByDefault)
        .Field("initialEvents", &Switcher::initialEvents)
        .Field("EventOn", &Switcher::EventOn)
        .Field("EventOff", &Switcher::EventOff)
        .Method("Interact", &Switcher::Interact)
        .Method("SetState", &Switcher::SetState)
        .Method("InvokeEvents", &Switcher::InvokeEvents)
        .Method("SetActive", &Switcher::SetActive);
}

} // namespace Trekkor::Extras

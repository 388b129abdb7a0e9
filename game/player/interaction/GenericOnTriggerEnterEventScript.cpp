/*
 * Turns the enters reported by the object's relay into events, and switches the trigger collider
 * on and off as the day and night clock crosses a time window. Enters reach Execute through a
 * listener added in OnStart, while clock reports reach OnTimeChanged through a connection dropped
 * on disable and made again on enable. Execute itself does not test the window, so the collider is
 * what holds enters back outside it.
 */
#include "game/player/interaction/GenericOnTriggerEnterEventScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/daynight/DayNightManager.h"
#include "game/core/relays/OnTriggerEnterEvent.h"

void GenericOnTriggerEnterEventScript::OnStart()
{
    if (!triggerCollider) triggerCollider = gameObject()->GetComponent<engine::Collider>();
    if (!enterRelay) {
        enterRelay = gameObject()->GetComponent<OnTriggerEnterEvent>();
        if (enterRelay) enterRelay->onTriggerEnter.AddListener(this, [this](engine::Collider* other) { Execute(other); });
        else
            engine::Log::Warning("GenericOnTriggerEnterEventScript on '{}': no OnTriggerEnterEvent on the object, so nothing enters",
                                 gameObject()->name());
    }
    if (!isAvailableAllTheTime) ListenToClock();
    const float now = DayNightManager::HasInstance() ? DayNightManager::Instance()->timeOfDay : 0.0f;
    // With a window of 8 to 18 and a start at 20 this gives true, so the next clock report outside
    // the window sees a change and disables the collider.
    isOpen = now < timeStartAvailable || now >= timeStopAvailable;
}

void GenericOnTriggerEnterEventScript::OnEnable()
{
    if (!isAvailableAllTheTime) ListenToClock();
}

void GenericOnTriggerEnterEventScript::OnDisable() { clockListener_.Disconnect(); }

void GenericOnTriggerEnterEventScript::ListenToClock()
{
    // Both OnStart and OnEnable call this, so the test for a live connection prevents a second
    // listener. Without a clock nothing is connected, and a later enable tries again.
    if (clockListener_.connected() || !DayNightManager::HasInstance()) return;
    clockListener_ = DayNightManager::Instance()->timeChanged.AddListener(
        this, [this](int hour, int minute, float time) { OnTimeChanged(hour, minute, time); });
}

void GenericOnTriggerEnterEventScript::Execute(engine::Collider* /*other*/)
{
    onEnter.Invoke();
    // The comparison is strict: at 50 the draws 1 to 49 win, and at 1 or less none does.
    if (_isRandom && static_cast<float>(engine::Random::Range(1, 100)) < _randomChance) onEnterRandomChance.Invoke();
}

bool GenericOnTriggerEnterEventScript::InsideWindow(float time) const
{
    if (timeStartAvailable < timeStopAvailable) return time >= timeStartAvailable && time < timeStopAvailable;
    // A window of 22 to 6 is open at 23 by the first test and at 3 by the second, but closed at
    // 12. An equal start and stop also lands here and is open all day.
    return time >= timeStartAvailable || time < timeStopAvailable;
}

void GenericOnTriggerEnterEventScript::OnTimeChanged(int /*hour*/, int /*minute*/, float time)
{
    if (isAvailableAllTheTime) return;
    const bool inside = InsideWindow(time);
    // Only a change of state touches the collider, so repeated reports within the same window
    // leave it alone.
    if (!inside && isOpen) {
        isOpen = false;
        if (triggerCollider) triggerCollider->SetEnabled(false);
    } else if (inside && !isOpen) {
        isOpen = true;
        if (triggerCollider) triggerCollider->SetEnabled(true);
    }
}

void GenericOnTriggerEnterEventScript::Register()
{
    engine::TypeRegistry::Component<GenericOnTriggerEnterEventScript>("GenericOnTriggerEnterEventScript")
        .Field("onEnter", &GenericOnTriggerEnterEventScript::onEnter)
        .Field("isAvailableAllTheTime", &GenericOnTriggerEnterEventScript::isAvailableAllTheTime)
        .Field("timeStartAvailable", &GenericOnTriggerEnterEventScript::timeStartAvailable)
        .Field("timeStopAvailable", &GenericOnTriggerEnterEventScript::timeStopAvailable)
        .Field("_isRandom", &GenericOnTriggerEnterEventScript::_isRandom)
        .Field("_randomChance", &GenericOnTriggerEnterEventScript::_randomChance)
        .Field("onEnterRandomChance", &GenericOnTriggerEnterEventScript::onEnterRandomChance);
}

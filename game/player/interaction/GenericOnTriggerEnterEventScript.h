#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

class OnTriggerEnterEvent;

namespace engine {
class Collider;
}

// A volume that raises an event when its enter relay (the OnTriggerEnterEvent of its object, which may
// admit only the player) reports an enter, optionally by chance, and optionally only within a time-of-day
// window of the day and night clock.
class GenericOnTriggerEnterEventScript : public engine::Behaviour {
public:
    // Raised on every enter.
    engine::EventList<> onEnter;
    // When off, the volume is usable only from timeStartAvailable to timeStopAvailable.
    bool isAvailableAllTheTime = true;
    // Start of the window (time of day, hours).
    float timeStartAvailable = 0.0f;
    // End of the window; a start after the end wraps past midnight.
    float timeStopAvailable = 0.0f;
    // Also raise onEnterRandomChance by chance.
    bool _isRandom = false;
    // Chance in percent; a draw of 1 to 99 below it fires.
    float _randomChance = 50.0f;
    // Raised on an enter that won the draw.
    engine::EventList<> onEnterRandomChance;

    // The enter action: raises onEnter, then draws for onEnterRandomChance.
    void Execute(engine::Collider* other);
    // Applies the window to the collider for the clock's new time.
    void OnTimeChanged(int hour, int minute, float time);
    // True while the window is open.
    bool IsOpen() const { return isOpen; }

    // Registers the type and its fields.
    static void Register();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ListenToClock();
    bool InsideWindow(float time) const;

    // The enter relay of this object; without one nothing enters.
    engine::Ref<OnTriggerEnterEvent> enterRelay;
    engine::Ref<engine::Collider> triggerCollider;
    bool isOpen = false;
    engine::Connection clockListener_;
};

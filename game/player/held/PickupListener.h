#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"

// Re-raises the hand's pick-up event (true: an object shows in the hand, false: the hand emptied).
class PickupListener : public engine::Behaviour {
public:
    // Raised with the hand's value.
    engine::EventList<bool> onPickup;

    // Registers the type and its fields.
    static void Register();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Listen();

    engine::Connection listener_;
};

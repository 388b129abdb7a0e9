/*
 * Passes the hand's pick-up event on to its own listeners while connected. It tries to connect on
 * enable and again once the game manager is initialised, since the hand may not be found the first
 * time.
 */
#include "game/player/held/PickupListener.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/GameManager.h"
#include "game/player/held/PickupPlaceScript.h"

void PickupListener::OnEnable() { Listen(); }

void PickupListener::OnStart()
{
    // The Ref covers a listener destroyed during the wait. The current state is sent once, as the
    // hand's earlier events may have been missed.
    GameManager::WaitUntilInitialize([self = engine::Ref<PickupListener>(this)] {
        if (!self) return;
        self->Listen();
        if (auto* hand = engine::Object::FindObjectOfType<PickupPlaceScript>()) self->onPickup.Invoke(hand->isHoldingObject());
    });
}

void PickupListener::OnDisable() { listener_.Disconnect(); }

void PickupListener::Listen()
{
    // One listener at a time, so each hand event is raised once.
    if (listener_.connected()) return;
    auto* hand = engine::Object::FindObjectOfType<PickupPlaceScript>();
    if (!hand) return;
    listener_ = hand->onPickup.AddListener(this, [this](bool holding) { onPickup.Invoke(holding); });
}

void PickupListener::Register()
{
    engine::TypeRegistry::Component<PickupListener>("PickupListener").Field("onPickup", &PickupListener::onPickup);
}

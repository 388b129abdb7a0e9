/*
 * Turns the player's use of the museum doors into a flip of the spawner's open state and passes
 * the result on as events. Listeners hear the state once after loading, read from the save store,
 * and again after each toggle, read from the spawner. The trigger keeps no copy of the state
 * itself.
 */
#include "game/museum/visitors/OnTriggerOpenCloseMuseum.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/PlayerNotices.h"
#include "game/interface/TutorialState.h"
#include "game/museum/cases/OnTriggerInteractDisplay.h"
#include "game/museum/visitors/CustomerSpawnerScript.h"

void OnTriggerOpenCloseMuseum::OnStart()
{
    // The wait can outlast this component, so the callback holds a Ref and tests it before raising
    // an event.
    engine::Ref<OnTriggerOpenCloseMuseum> self(this);
    GameManager::WaitUntilInitialize([self] {
        if (!self) return;
        const OfflineDataManager* store = OfflineDataManager::Instance();
        // Without a store the closed event is raised, so listeners still get exactly one of the
        // two.
        if (store && store->isMuseumOpen) self->OnOpenedAtStart.Invoke();
        else self->OnClosedAtStart.Invoke();
    });
}

void OnTriggerOpenCloseMuseum::Execute()
{
    TriggerEventBaseClass::Execute();
    const TutorialState* tutorial = TutorialState::Registered();
    if (tutorial && tutorial->IsInTutorial()) {
        if (PlayerNotices* notices = PlayerNotices::Registered())
            notices->AddBanner(OnTriggerInteractDisplay::kTutorialBannerID, "", true, {}, kBannerSeconds);
        // Leaves even when no notices object took the banner, so the tutorial blocks the toggle
        // either way.
        return;
    }
    if (!CustomerSpawnerScript::HasInstance()) {
        engine::Log::Error("museum doors '{}': no visitor spawner in the scene", gameObject()->name());
        return;
    }
    CustomerSpawnerScript* spawner = CustomerSpawnerScript::Instance();
    spawner->SetIsMuseumOpen(!spawner->IsMuseumOpen());
    // Reads the state back after setting it, so the event follows what the spawner holds.
    if (spawner->IsMuseumOpen()) OnToggleToOpened.Invoke();
    else OnToggleToClosed.Invoke();
}

void OnTriggerOpenCloseMuseum::Register()
{
    engine::TypeRegistry::Component<OnTriggerOpenCloseMuseum>("OnTriggerOpenCloseMuseum")
        .Base<TriggerEventBaseClass>()
        .Field("OnOpenedAtStart", &OnTriggerOpenCloseMuseum::OnOpenedAtStart)
        .Field("OnClosedAtStart", &OnTriggerOpenCloseMuseum::OnClosedAtStart)
        .Field("OnToggleToOpened", &OnTriggerOpenCloseMuseum::OnToggleToOpened)
        .Field("OnToggleToClosed", &OnTriggerOpenCloseMuseum::OnToggleToClosed)
        .Method("Execute", &OnTriggerOpenCloseMuseum::Execute);
}
